/*
 * Wraps text in opening and closing markup tags, and checks a colour code before letting it into
 * one.
 */
#include "foundations/extensions/rich_text_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundations/extensions/color_codes.h"

namespace gc::SarovinExtensions::RichTextExtensions {
namespace {

constexpr std::array<std::string_view, 21> kColorNames = {
    "aqua",   "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
    "green",  "grey",   "lightblue", "lime",   "magenta", "maroon",   "olive",
    "orange", "purple", "red",       "silver", "teal",    "white",    "yellow"};

bool IsColorName(std::string_view code) {
  // Shifts only ASCII letters, so the result does not depend on the locale.
  const auto toLower = [](char letter) {
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
  };
  // Only the code is lowered, so the names in the table have to stay in lower case.
  return std::ranges::any_of(
      kColorNames, [&](std::string_view name) { return std::ranges::equal(code, name, {}, toLower); });
}

bool IsHexCode(std::string_view digits) {
  return (digits.size() == 3 || digits.size() == 6) &&
         digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace

std::string MakeBold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string MakeItalic(std::string_view text) { return fmt::format("<i>{}</i>", text); }

std::string Size(std::string_view text, int size) { return fmt::format("<size={}>{}</size>", size, text); }

std::string Color(std::string_view text, gc::Color color) {
  return Color(text, ColorExtensions::ToRGBHex(color));
}

std::string Color(std::string_view text, std::string_view code) {
  // The hash is dropped here and put back below, so "f00" and "#f00" give the same tag.
  const std::string_view digits = code.substr(code.starts_with('#') ? 1 : 0);
  if (IsHexCode(digits)) return fmt::format("<color=#{}>{}</color>", digits, text);
  // Tested with any hash still on it, so "#red" matches nothing and the text comes back bare.
  if (IsColorName(code)) return fmt::format("<color={}>{}</color>", code, text);
  return std::string(text);
}

std::string AddValueToTag(std::string tag, std::string_view value) {
  // The tag must hold at least one character, because the position is counted back from its end.
  return tag.insert(tag.size() - 1, value);
}

}  // namespace gc::SarovinExtensions::RichTextExtensions
