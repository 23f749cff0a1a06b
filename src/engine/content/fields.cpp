/*
 * Carries out what a `Describe` has recorded, handing each field's untyped pointer to the codec
 * for its type. Callbacks run before writing and after reading; a copy runs the source's first
 * kind and the target's second. The pointers lead into the described object, so a `Fields` must
 * not outlive it.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <ranges>

#include "engine/content/asset.h"

namespace gc {

SceneObject& FieldContext::Resolve(const Node& name) const {
  name.Fail("there are no objects to refer to here");
}

std::string FieldContext::NameOf(const SceneObject&) const { Fail("a reference cannot be saved by itself"); }

void Fields::Append(std::string_view name, void* value, const Codec& codec, bool isRequired) {
  if (std::ranges::count(_fields, name, &Field::name) > 0) Fail("the field '{}' is described twice", name);
  _fields.push_back({name, value, &codec, isRequired});
}

void Fields::Read(const Node& map, const FieldContext& context) const {
  // Checked before anything is read, so a missing value leaves the object as it was. An explicit
  // null counts as missing.
  for (const Field& field : _fields) {
    if (field.isRequired && map.At(field.name).IsNull()) map.At(field.name).Fail("needs a value");
  }
  Override(map, context);
}

void Fields::Override(const Node& map, const FieldContext& context) const {
  // Goes through the content's entries, so a field that is not mentioned keeps its value.
  for (const Node& entry : map.Entries()) {
    const auto field = std::ranges::find(_fields, entry.Key(), &Field::name);
    if (field != _fields.end()) {
      field->codec->read(entry, field->value, context);
    } else if (!context.SkipsUnknownFields()) {
      entry.Fail("unknown field; there are: {}",
                 fmt::join(_fields | std::views::transform(&Field::name), ", "));
    }
  }
  // Runs once all entries are in; an error without a place gets that of the whole map.
  for (const auto& callback : _afterRead) ReadAt(map, callback);
}

Node Fields::Write(const FieldContext& context) const {
  for (const auto& callback : _beforeWrite) callback();

  Node map = Node::Map();
  for (const Field& field : _fields)
    map.Set(std::string(field.name), field.codec->write(field.value, context));
  return map;
}

void Fields::CopyFrom(const Fields& source, const FieldContext& context) const {
  for (const auto& callback : source._beforeWrite) callback();
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    // Fields are paired by position and not by name, so both objects must describe the same fields
    // in the same order.
    _fields[i].codec->copy(source._fields[i].value, _fields[i].value, context);
  }
  for (const auto& callback : _afterRead) callback();
}

}  // namespace gc
