#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/enum_names.h"
#include "engine/math/color.h"

namespace gc {

class SceneObject;

/// What reading, writing and copying fields needs to know about their surroundings.
class FieldContext {
 public:
  FieldContext() = default;
  virtual ~FieldContext() = default;

  /// The object that a reference in a content file names. Fails when there is none.
  virtual SceneObject& Resolve(const Node& name) const;
  /// The name by which `Resolve` would find an object.
  virtual std::string NameOf(const SceneObject& object) const;
  /// While copying: the copy of `original`, or `original` itself when it lies outside what is copied.
  virtual Tracked* CopyOf(Tracked* original) const { return original; }
  /// Content is strict; data from a server may hold members that this version does not know.
  virtual bool SkipsUnknownFields() const { return false; }
};

/// Specialise this, with `Read` and `Write`, to make a type usable as a field. It needs a `Copy` only when
/// assignment will not do. A type with a `Describe(Fields&)` method needs nothing.
template <class T>
struct FieldCodec;

#define GC_DECLARE_FIELD_CODEC(Type)                                              \
  template <>                                                                     \
  struct FieldCodec<Type> {                                                       \
    static void Read(const Node& node, Type& value, const FieldContext& context); \
    static Node Write(const Type& value, const FieldContext& context);            \
  }

template <class T>
void ReadValue(const Node& node, T& value, const FieldContext& context = {}) {
  FieldCodec<T>::Read(node, value, context);
}

/// `ReadAs<Vec3>(node.At("size"))`.
template <class T>
T ReadAs(const Node& node, const FieldContext& context = {}) {
  T value{};
  ReadValue(node, value, context);
  return value;
}

template <class T>
Node WriteValue(const T& value, const FieldContext& context = {}) {
  return FieldCodec<T>::Write(value, context);
}

template <class T>
void CopyValue(const T& from, T& to, const FieldContext& context = {}) {
  if constexpr (requires { FieldCodec<T>::Copy(from, to, context); }) {
    FieldCodec<T>::Copy(from, to, context);
  } else {
    to = from;
  }
}

/// The editor fields of one object. Its `Describe` names them once, for loading, saving and copying:
///
///     void PackWeedJob::Describe(Fields& fields) {
///       JobBehaviour::Describe(fields);
///       fields.Add("swipeTreshold", _swipeTreshold);
///       fields.Require("scrapeObject", _scrapeObject);
///     }
class Fields {
 public:
  /// How to read, write and copy values of one type.
  struct Codec {
    const std::type_info* type;
    void (*read)(const Node&, void*, const FieldContext&);
    Node (*write)(const void*, const FieldContext&);
    void (*copy)(const void*, void*, const FieldContext&);
  };

  struct Field {
    std::string_view name;
    void* value;
    const Codec* codec;
    bool isRequired;
  };

  template <class T>
  static Fields Of(const T& described) {
    Fields fields;
    const_cast<T&>(described).Describe(fields);
    return fields;
  }

  /// A field that content may leave at its default. `name` is a literal.
  template <class T>
  void Add(std::string_view name, T& value) {
    Append(name, &value, kCodec<T>, false);
  }

  /// A field that content must give.
  template <class T>
  void Require(std::string_view name, T& value) {
    Append(name, &value, kCodec<T>, true);
  }

  /// Runs before the fields are saved or copied from.
  void BeforeWrite(std::function<void()> callback) { _beforeWrite.push_back(std::move(callback)); }
  /// Runs after the fields were loaded or copied to. It may `Fail`; the error then names file and line.
  /// The objects that references point at may not have been read yet.
  void AfterRead(std::function<void()> callback) { _afterRead.push_back(std::move(callback)); }

  const std::vector<Field>& All() const { return _fields; }

  void Read(const Node& map, const FieldContext& context = {}) const;
  /// Like `Read` for an object that was read before, so that no field is required.
  void Override(const Node& map, const FieldContext& context = {}) const;
  Node Write(const FieldContext& context = {}) const;
  /// `source` describes an object of the same type.
  void CopyFrom(const Fields& source, const FieldContext& context = {}) const;

 private:
  template <class T>
  static constexpr Codec kCodec{
      &typeid(T),
      [](const Node& node, void* value, const FieldContext& c) {
        ReadValue(node, *static_cast<T*>(value), c);
      },
      [](const void* value, const FieldContext& c) { return WriteValue(*static_cast<const T*>(value), c); },
      [](const void* from, void* to, const FieldContext& c) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), c);
      }};

  void Append(std::string_view name, void* value, const Codec& codec, bool isRequired);

  std::vector<Field> _fields;
  std::vector<std::function<void()>> _beforeWrite;
  std::vector<std::function<void()>> _afterRead;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

}  // namespace gc

#include "engine/content/field_codecs.h"
