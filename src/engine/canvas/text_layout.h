#pragma once

#include <array>
#include <span>

#include "engine/canvas/font.h"
#include "engine/canvas/rich_text.h"
#include "engine/content/fields.h"

namespace gc {

/// Where something lies in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1).
Vec2 SharesOf(Alignment alignment);

/// How a text is set.
struct TextFormat {
  Typeface font = Typeface::Rounded;
  float size = 60;  ///< The em, in the label's own units.
  bool bold = false;
  bool italic = false;
  Alignment align = Alignment::Center;
  float lineSpacing = 1.15f;  ///< Ems from one baseline to the next.
  float letterSpacing = 0;    ///< Extra ems between letters.
  bool wrap = true;           ///< At spaces.
  bool fit = true;            ///< Shrinks a text that would not fit its box.

  void Describe(Fields& fields);
  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  char32_t code;
  std::array<Vec2, 4> corners;  ///< Anticlockwise from the bottom left.
  float size;                   ///< Its em.
  float weight;                 ///< Ems by which it is grown.
  std::optional<Color> color;   ///< From a tag.
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Rect bounds;  ///< Around the lines.
  int lineCount = 0;
  float scale = 1;  ///< Below one when the text was shrunk to fit.
};

/// Sets a text in a box. A box without width or without height sets no limit that way.
TextLayout LayOutText(std::span<const StyledCharacter> text, const TextFormat& format, Rect box);

}  // namespace gc
