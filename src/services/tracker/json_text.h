#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/json.h"

/// The server is loose about types, and may send 5 as "5". So its values are read through their text form.
namespace gc::JsonText {

/// A text as it is, a number in decimal, "True" or "False"; nothing for null, a list or an object.
std::optional<std::string> Of(const KorvaxUtils::JsonValue& value);

/// The text form read as a `T`: int, int64_t, float, double, bool or string. Nothing when it does not parse.
/// White space around a number or a truth value, and the letter case of the latter, do not matter.
template <class T>
std::optional<T> Parse(const KorvaxUtils::JsonValue& value);

/// The same for a member, which may be missing.
template <class T>
std::optional<T> Parse(const KorvaxUtils::JsonObject& object, std::string_view member) {
  const auto found = object.find(member);
  return found == object.end() ? std::nullopt : Parse<T>(found->second);
}

/// Like `Parse`, but numbers and truth values also stand for each other, and a fraction rounds to a whole
/// number.
template <class T>
std::optional<T> Convert(const KorvaxUtils::JsonValue& value);

}  // namespace gc::JsonText
