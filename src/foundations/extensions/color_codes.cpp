/*
 * Writes colours as hexadecimal text and reads such text back, accepting looser forms than it
 * writes.
 */
#include "foundations/extensions/color_codes.h"

#include "engine/core/error.h"

namespace gc::SarovinExtensions::ColorExtensions {

std::string ToRGBHex(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ToRGBAHex(Color color) { return fmt::format("{}{:02X}", ToRGBHex(color), ToByte(color.a)); }

Color HexToColor(std::string text) {
  for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at)) text.erase(at, 2);
  std::erase(text, '#');

  // Any length but eight is cut to six digits, so "1122334" reads as "112233". Shorter text stays
  // short.
  const std::optional<Color> color = Color::FromHex("#" + text.substr(0, text.size() == 8 ? 8 : 6));
  if (!color) Fail("'{}' is not a hexadecimal colour", text);
  return *color;
}

}  // namespace gc::SarovinExtensions::ColorExtensions
