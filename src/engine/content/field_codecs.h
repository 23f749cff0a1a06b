#pragma once

// The codecs of the plain types. Include "engine/content/fields.h", which ends with this file.

#include "engine/content/fields.h"

namespace gc {

GC_DECLARE_FIELD_CODEC(bool);
GC_DECLARE_FIELD_CODEC(int);
GC_DECLARE_FIELD_CODEC(std::int64_t);
GC_DECLARE_FIELD_CODEC(float);
GC_DECLARE_FIELD_CODEC(double);
GC_DECLARE_FIELD_CODEC(std::string);
/// `[x, y]`, or one number for both.
GC_DECLARE_FIELD_CODEC(Vec2);
/// `[x, y, z]`, or one number for all.
GC_DECLARE_FIELD_CODEC(Vec3);
GC_DECLARE_FIELD_CODEC(Vec4);
/// Euler angles.
GC_DECLARE_FIELD_CODEC(Quat);
/// `"#RRGGBB"`, `"#RRGGBBAA"`, `[r, g, b]`, `[r, g, b, a]`, or a name from the palette; a text may go on with
/// `+20` or `-20` (per cent towards white or black) and `@0.5` (opacity).
GC_DECLARE_FIELD_CODEC(Color);
/// Any YAML at all, kept for its owner to make sense of.
GC_DECLARE_FIELD_CODEC(Node);

int ReadEnumerator(const Node& node, const EnumTable& table);

/// An enumerator's name, in any letter case.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static void Read(const Node& node, T& value, const FieldContext&) {
    value = static_cast<T>(ReadEnumerator(node, EnumTable::Of<T>()));
  }
  static Node Write(T value, const FieldContext&) { return Node::Text(std::string(EnumName(value))); }
};

template <Described T>
struct FieldCodec<T> {
  static void Read(const Node& node, T& value, const FieldContext& c) { Fields::Of(value).Read(node, c); }
  static Node Write(const T& value, const FieldContext& c) { return Fields::Of(value).Write(c); }
  static void Copy(const T& from, T& to, const FieldContext& c) {
    Fields::Of(to).CopyFrom(Fields::Of(from), c);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, const FieldContext& context) {
    value.reset();
    if (!node.IsNull()) ReadValue(node, value.emplace(), context);
  }
  static Node Write(const std::optional<T>& value, const FieldContext& context) {
    return value ? WriteValue(*value, context) : Node();
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const FieldContext& context) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), context);
  }
};

/// A list, for `std::vector` and `std::array`.
template <class List>
struct ListCodec {
  static void Read(const Node& node, List& list, const FieldContext& context) {
    const std::vector<Node>& items = node.Items();
    Reset(list, items.size());
    if (list.size() != items.size()) node.Fail("expected a list of {}", list.size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(items[i], list[i], context);
  }
  static Node Write(const List& list, const FieldContext& context) {
    Node node = Node::List();
    for (const auto& item : list) node.Append(WriteValue(item, context));
    return node;
  }
  static void Copy(const List& from, List& to, const FieldContext& context) {
    Reset(to, from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], context);
  }

 private:
  static void Reset(List& list, std::size_t size) {
    if constexpr (requires { list.resize(size); }) list = List(size);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, std::size_t Size>
struct FieldCodec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

/// A map whose keys are scalars. An override adds to the entries that are there.
template <class Key, class Value, class Compare>
struct FieldCodec<std::map<Key, Value, Compare>> {
  using Map = std::map<Key, Value, Compare>;

  static void Read(const Node& node, Map& map, const FieldContext& context) {
    for (const Node& entry : node.Entries()) {
      map.insert_or_assign(ReadAs<Key>(entry.KeyAsScalar(), context), ReadAs<Value>(entry, context));
    }
  }
  static Node Write(const Map& map, const FieldContext& context) {
    Node node = Node::Map();
    for (const auto& [key, value] : map)
      node.Set(WriteValue(key, context).Scalar(), WriteValue(value, context));
    return node;
  }
  static void Copy(const Map& from, Map& to, const FieldContext& context) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], context);
  }
};

}  // namespace gc
