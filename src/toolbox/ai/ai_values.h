#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace gc::JXToolbox::Packages::AI {
inline namespace Utility {

/// Reserved for a game's values.
struct DynamicValue {};

enum class ValueChangeType { None, Random, RandomExceptCurrent, Increase, Decrease };

/// One of several values. The choice is made at the first `Get`, and stands until `SetIndex`.
template <class T>
class ValueRandomer {
 public:
  void Describe(Fields& fields) {
    fields.Add("values", Values);
    fields.Add("type", Type);
    fields.Add("valueChangeInterval", ValueChangeInterval);
  }

  /// Fails without values.
  T Get() {
    if (Type != ValueChangeType::None && std::exchange(_changeIndex, false)) SetIndex();
    if (_index >= std::ssize(Values)) Fail("there is no value {} among {}", _index, Values.size());
    return Values[_index];
  }

  void SetIndex() { _index = NextIndex(std::max(1, static_cast<int>(Values.size()))); }

  std::vector<T> Values;
  ValueChangeType Type = ValueChangeType::None;
  float ValueChangeInterval = 0;

 private:
  int NextIndex(int count) const {
    switch (Type) {
      case ValueChangeType::Random: return Random::Range(0, count);
      case ValueChangeType::RandomExceptCurrent:
        return count < 2 ? _index : (_index + Random::Range(1, count)) % count;
      case ValueChangeType::Increase: return (_index + 1) % count;
      case ValueChangeType::Decrease: return (_index + count - 1) % count;
      default: return 0;
    }
  }

  int _index = 0;
  bool _changeIndex = true;
};

using FloatValueRandomer = ValueRandomer<float>;

/// A table of thresholds.
struct ValueByActiveCountDictionary {
  struct KeyValue {
    void Describe(Fields& fields) {
      fields.Add("key", Key);
      fields.Add("value", Value);
    }

    float Key = 0;
    float Value = 0;
  };

  void Describe(Fields& fields) { fields.Add("keyValues", KeyValues); }

  /// The value of the first entry whose key is at least `val`; 0 when there is none.
  float GetValue(float val) const {
    const auto found =
        std::ranges::find_if(KeyValues, [&](const KeyValue& entry) { return entry.Key >= val; });
    return found == KeyValues.end() ? 0 : found->Value;
  }

  std::vector<KeyValue> KeyValues;
};

}  // namespace Utility
}  // namespace gc::JXToolbox::Packages::AI
