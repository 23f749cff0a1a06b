/*
 * Works as an ordinary map in memory and is converted to and from two parallel lists when content
 * is written or read.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/content/fields.h"

namespace gc {

/// A map that content holds as two lists. Entries beyond the shorter list are dropped.
template <class TKey, class TValue>
class EditorSerializedDictionary : public std::map<TKey, TValue> {
 public:
  void Describe(Fields& fields) {
    fields.Add("keyData", _keyData);
    fields.Add("valueData", _valueData);
    // The lists are refilled only here, so they do not show changes to the map until the next
    // write.
    fields.BeforeWrite([this] { FillLists(); });
    fields.AfterRead([this] { FillMap(); });
  }

 private:
  void FillLists() {
    _keyData.clear();
    _valueData.clear();
    for (const auto& [key, value] : *this) {
      _keyData.push_back(key);
      _valueData.push_back(value);
    }
  }

  void FillMap() {
    this->clear();
    for (std::size_t i = 0; i < std::min(_keyData.size(), _valueData.size()); ++i) {
      // A key listed twice keeps its last value: keys 1, 2, 1 with values 5, 6, 7 give 7 for 1 and
      // 6 for 2.
      this->insert_or_assign(_keyData[i], _valueData[i]);
    }
  }

  std::vector<TKey> _keyData;
  std::vector<TValue> _valueData;
};

}  // namespace gc
