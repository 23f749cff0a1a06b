#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/content/fields.h"

namespace gc {
namespace KorvaxUtils::SerializableDictionary {

struct SerializableDictionaryBase {};

/// Wraps a value for the stored form, in which it reads `{data: ...}`.
template <class T>
struct Storage {
  void Describe(Fields& fields) { fields.Add("data", data); }

  T data{};
};

/// A small map that keeps its entries in the order they were added, and can be a field.
///
/// It is stored as two parallel lists, `{keys: [...], values: [...]}`. Where the keys are scalars, content
/// may write a plain map instead, which adds to the entries that are there. Keys need only `==`, and a lookup
/// walks the entries. A reference to a value lasts until its entry is removed.
template <class Key, class Value, class ValueStorage = Value>
class SerializableDictionary : public SerializableDictionaryBase {
 public:
  using Entry = std::pair<Key, Value>;

  struct Arrays {
    void Describe(Fields& fields) {
      fields.Add("keys", keys);
      fields.Add("values", values);
    }

    std::optional<std::vector<Key>> keys;
    std::optional<std::vector<ValueStorage>> values;
  };

  /// Null when the key is missing.
  const Value* TryGetValue(const Key& key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? nullptr : &entry->second;
  }
  Value* TryGetValue(const Key& key) { return const_cast<Value*>(std::as_const(*this).TryGetValue(key)); }

  /// Fails when the key is missing.
  const Value& At(const Key& key) const {
    const Value* value = TryGetValue(key);
    if (!value) Fail("The given key was not present in the dictionary.");
    return *value;
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  /// Adds a default value when the key is missing.
  Value& operator[](const Key& key) {
    Value* value = TryGetValue(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }

  /// Fails when the key is present.
  void Add(Key key, Value value) {
    if (ContainsKey(key)) Fail("An item with the same key has already been added.");
    _entries.emplace_back(std::move(key), std::move(value));
  }
  void Add(Entry entry) { Add(std::move(entry.first), std::move(entry.second)); }

  bool ContainsKey(const Key& key) const { return TryGetValue(key) != nullptr; }
  bool Contains(const Key& key) const { return ContainsKey(key); }
  bool Contains(const Entry& entry) const { return std::ranges::find(_entries, entry) != _entries.end(); }

  bool Remove(const Key& key) {
    return _entries.remove_if([&](const Entry& e) { return e.first == key; }) > 0;
  }
  bool Remove(const Entry& entry) { return _entries.remove(entry) > 0; }
  void Clear() { _entries.clear(); }

  int Count() const { return static_cast<int>(_entries.size()); }
  bool IsReadOnly() const { return false; }
  auto Keys() const { return std::views::keys(_entries); }
  auto Values() const { return std::views::values(_entries); }
  void CopyTo(std::output_iterator<Entry> auto destination) const {
    std::ranges::copy(_entries, destination);
  }

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }

  Arrays ToArrays() const {
    Arrays arrays{std::vector<Key>(), std::vector<ValueStorage>()};
    for (const auto& [key, value] : _entries) {
      arrays.keys->push_back(key);
      ValueIn(arrays.values->emplace_back()) = value;
    }
    return arrays;
  }

  /// Replaces the entries; of two equal keys the later wins. Missing or uneven arrays change nothing.
  void FromArrays(Arrays arrays) {
    if (!arrays.keys || !arrays.values || arrays.keys->size() != arrays.values->size()) return;

    Clear();
    for (std::size_t i = 0; i < arrays.keys->size(); ++i) {
      (*this)[(*arrays.keys)[i]] = std::move(ValueIn((*arrays.values)[i]));
    }
  }

 private:
  static Value& ValueIn(Value& value) { return value; }
  static Value& ValueIn(Storage<Value>& storage) { return storage.data; }

  std::list<Entry> _entries;
};

}  // namespace KorvaxUtils::SerializableDictionary

using KorvaxUtils::SerializableDictionary::SerializableDictionary;

template <std::derived_from<KorvaxUtils::SerializableDictionary::SerializableDictionaryBase> Dictionary>
struct FieldCodec<Dictionary> {
  using Arrays = typename Dictionary::Arrays;

  static void Read(const Node& node, Dictionary& dictionary, const FieldContext& context) {
    if (const Node* keys = node.Find("keys"); keys && keys->IsList()) {
      dictionary.FromArrays(ReadAs<Arrays>(node, context));
      return;
    }
    for (const Node& entry : node.Entries()) {
      const auto key = ReadAs<typename Dictionary::Entry::first_type>(entry.KeyAsScalar(), context);
      ReadValue(entry, dictionary[key], context);
    }
  }

  static Node Write(const Dictionary& dictionary, const FieldContext& context) {
    return WriteValue(dictionary.ToArrays(), context);
  }

  static void Copy(const Dictionary& from, Dictionary& to, const FieldContext& context) {
    Arrays arrays;
    CopyValue(from.ToArrays(), arrays, context);
    to.FromArrays(std::move(arrays));
  }
};

}  // namespace gc
