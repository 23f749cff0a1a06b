#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace gc {

/// One character of a text, with the style that the tags around it give it.
struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  bool italic = false;
  std::optional<float> size;
  std::optional<Color> color;
};

/// Decodes UTF-8 and applies the tags `<b>`, `<i>`, `<size=40>` and `<color=#F80>` (3, 6 or 8 digits,
/// or a web colour's name). Tags nest. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// Decodes UTF-8 and reads no tags. A broken sequence becomes the replacement character.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace gc
