#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

/// Records as JSON objects, whose members are the fields that their `Describe` names.
namespace gc::JsonMapping {

// For the two templates.
std::string ToText(const Node& node);
/// `trial` describes a second record of the same type, on which each member is tried first.
bool ReadFitting(std::string_view text, const Fields& fields, const Fields& trial);

/// Compact text, with the members in the order of `Describe`.
template <class T>
std::string ToJson(const T& record) {
  return ToText(WriteValue(record));
}

/// Members that are unknown, null or of the wrong type are skipped, so that their fields keep their defaults.
/// Nothing when the text is no JSON object, or when the record refuses it (`Require`, `AfterRead`).
template <Described T>
std::optional<T> FromJson(std::string_view text) {
  std::optional<T> record(std::in_place);
  T trial{};
  if (!ReadFitting(text, Fields::Of(*record), Fields::Of(trial))) record.reset();
  return record;
}

}  // namespace gc::JsonMapping
