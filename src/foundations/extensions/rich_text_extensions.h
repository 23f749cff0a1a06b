#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace gc {

/// Wraps text in the tags that labels understand.
namespace SarovinExtensions::RichTextExtensions {

std::string MakeBold(std::string_view text);
std::string MakeItalic(std::string_view text);
std::string Size(std::string_view text, int size);

/// The colour's opacity is left out.
std::string Color(std::string_view text, gc::Color color);
/// `code` is three or six hexadecimal digits, with or without "#", or a colour's name. Any other leaves the
/// text as it is.
std::string Color(std::string_view text, std::string_view code);

/// Puts `value` before the tag's last character: "<size=>" becomes "<size=5>".
std::string AddValueToTag(std::string tag, std::string_view value);

}  // namespace SarovinExtensions::RichTextExtensions

namespace RichTextExtensions = SarovinExtensions::RichTextExtensions;

}  // namespace gc
