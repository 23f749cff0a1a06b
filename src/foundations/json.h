#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gc::KorvaxUtils {

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

/// What the reader produces: absent, or one of bool, int64_t, double, std::string (UTF-8), JsonArray,
/// JsonObject.
class JsonValue {
 public:
  using Variant = std::variant<std::monostate, bool, int64_t, double, std::string, JsonArray, JsonObject>;

  JsonValue() = default;
  explicit JsonValue(Variant value) : _value(std::move(value)) {}

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(_value); }

  /// The value when it is exactly a T, else null: an integer is not a double.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&_value);
  }

  /// The member of that name; null when it is missing or this is not an object.
  const JsonValue* Find(std::string_view name) const;

  /// For std::visit.
  const Variant& Get() const { return _value; }

 private:
  Variant _value;
};

class JsonParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Json {

/// Objects and arrays may nest this deep.
inline constexpr int kMaxDepth = 256;

/// Reads the first value of the text, leniently: commas are optional, a string may lack its closing quote, a
/// bad number reads as 0 and most other malformed text gives an absent value. Safe on any bytes and on any
/// thread.
///
/// Throws JsonParseError when the text ends where a token is due, on a bad \u escape and beyond kMaxDepth.
/// Callers tell that failure apart from an absent result.
JsonValue Deserialize(std::optional<std::string_view> text);

}  // namespace Json
}  // namespace gc::KorvaxUtils
