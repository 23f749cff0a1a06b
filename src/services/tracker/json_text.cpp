/*
 * Reads loosely typed JSON values by turning them into text and parsing that text as the wanted
 * type. Parse does just this, while Convert first handles the pairs that text cannot bridge, such
 * as true to 1, and then falls back on Parse. Failure at any step gives nothing rather than a
 * default.
 */
#include "services/tracker/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundations/kvx_log.h"

namespace gc {
namespace {

using KorvaxUtils::JsonValue;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // Text of white space alone yields npos here, which min cuts to the full length; below, npos + 1
  // wraps to 0. Both leave an empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::optional<bool> ParseTruth(std::string_view text) {
  const auto is = [&](std::string_view word) {
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
    return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and fails, instead
  // of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "5.5" is no int. Overflow gives nothing, and so do "inf"
  // and "nan", which from_chars accepts for floating types.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::string> JsonText::Of(const JsonValue& value) {
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* whole = value.As<std::int64_t>()) return fmt::to_string(*whole);
  if (const auto* fraction = value.As<double>()) return fmt::to_string(*fraction);
  if (const auto* truth = value.As<bool>()) return std::string(BoolText(*truth));
  return std::nullopt;
}

template <class T>
std::optional<T> JsonText::Parse(const JsonValue& value) {
  std::optional<std::string> text = Of(value);
  if (!text) return std::nullopt;
  if constexpr (std::same_as<T, std::string>) {
    return text;
  } else if constexpr (std::same_as<T, bool>) {
    return ParseTruth(Trim(*text));
  } else {
    return ParseNumber<T>(Trim(*text));
  }
}

template <class T>
std::optional<T> JsonText::Convert(const JsonValue& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    if (const auto* truth = value.As<bool>()) return *truth;
  }
  if constexpr (std::same_as<T, bool>) {
    // A string must spell true or false, so "1" gives nothing while the number 1 gives true.
    if (!value.As<std::string>()) {
      if (const std::optional<double> number = Parse<double>(value)) return *number != 0;
    }
  } else if constexpr (std::is_integral_v<T>) {
    // Rounding comes first because Parse would refuse 2.6 as an int. In the default mode halves go
    // to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A string "2.6" is not rounded and
    // gives nothing.
    if (const auto* fraction = value.As<double>()) return Parse<T>(JsonValue(std::nearbyint(*fraction)));
  }
  return Parse<T>(value);
}

// The templates are defined in this source file, so a type used elsewhere must be listed below or
// it will not link.
#define GC_INSTANTIATE(T)                                      \
  template std::optional<T> JsonText::Parse(const JsonValue&); \
  template std::optional<T> JsonText::Convert(const JsonValue&)

GC_INSTANTIATE(int);
GC_INSTANTIATE(std::int64_t);
GC_INSTANTIATE(float);
GC_INSTANTIATE(double);
GC_INSTANTIATE(bool);
GC_INSTANTIATE(std::string);

}  // namespace gc
