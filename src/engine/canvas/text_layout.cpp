/*
 * Turns styled characters into placed glyphs: it breaks the text into lines, measures them, and
 * walks a pen along each one. Breaking and measuring work at full size. A smaller scale comes in
 * by dividing the room before breaking and multiplying the lengths afterwards. Since y grows
 * upwards, lines are set from the top of the bounds down.
 */
#include "engine/canvas/text_layout.h"

#include "engine/canvas/canvas_drawable.h"

namespace gc {
namespace {

constexpr float kBoldWeight = 0.014f;
constexpr float kItalicSlant = 0.2f;
constexpr float kSmallestScale = 0.05f;
// Each round halves the interval from 0.05 to 1, so eight leave the result within about 0.004 of
// the limit.
constexpr int kFitRounds = 8;

// A half-open range of characters, measured before scaling. `end` is the index of the space or
// newline that broke the line, or the size of the text.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float em = 0;  ///< Of its largest character.
};

/// Measures and breaks a text at its full size.
class Typesetter {
 public:
  Typesetter(std::span<const StyledCharacter> text, const TextFormat& format)
      : _text(text), _format(format), _font(Font::Of(format.font)) {}

  std::vector<Line> Break(float width) const {
    std::vector<Line> lines;
    // Steps over the character that ended the last line. With `<=`, an empty text still gives one
    // line: "a\n" gives 0 to 1 and 2 to 2, and the next begin, 3, stops the loop.
    for (std::size_t begin = 0; begin <= _text.size(); begin = lines.back().end + 1) {
      lines.push_back(LineFrom(begin, _format.wrap ? width : kInfinity));
    }
    return lines;
  }

  Vec2 Extent(const std::vector<Line>& lines) const {
    Vec2 extent;
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + HeightOf(line)};
    return extent;
  }

  /// The largest scale, up to one, at which the text fits.
  float ScaleToFit(Vec2 room) const {
    // Shrinking the text is treated as widening the room: at scale 0.5 a room of 300 breaks lines
    // at 600, and their extent is then halved.
    const auto fits = [&](float scale) {
      const Vec2 extent = Extent(Break(room.x / scale)) * scale;
      return extent.x <= room.x && extent.y <= room.y;
    };
    if (fits(1)) return 1;

    float low = kSmallestScale;
    float high = 1;
    for (int round = 0; round < kFitRounds; ++round) {
      const float middle = (low + high) / 2;
      (fits(middle) ? low : high) = middle;
    }
    // The last scale that was found to fit, or the smallest one when none was.
    return low;
  }

  float HeightOf(const Line& line) const { return line.em * _format.lineSpacing; }

  /// Capitals end up in the middle of the line's height.
  void Place(const Line& line, Vec2 topLeft, float scale, std::vector<PlacedGlyph>& glyphs) const {
    // The pen starts on the baseline. With an em of 60, a line spacing of 1.15 and a capital
    // height of 0.7, that is (69 + 42) / 2 = 55.5 below the top.
    Vec2 pen = topLeft - Vec2(0, HeightOf(line) + line.em * _font.CapHeight()) / 2.f * scale;
    for (const StyledCharacter& character : _text.subspan(line.begin, line.end - line.begin)) {
      const Rect box = _font.GlyphOf(character.code).box;
      // A glyph without width is not drawn, but still moves the pen.
      if (box.Size().x > 0) {
        const float em = EmOf(character) * scale;
        const float slant = character.italic || _format.italic ? kItalicSlant : 0;
        PlacedGlyph glyph{character.code, CornersOf(box), em, WeightOf(character), character.color};
        for (Vec2& corner : glyph.corners) {
          // Corners are in ems until the multiplication. The slant moves a corner right in
          // proportion to its height over the baseline, and half the padding goes before the glyph
          // because the advance holds all of it.
          corner = pen + (corner + Vec2(corner.y * slant + PaddingOf(character) / 2, 0)) * em;
        }
        glyphs.push_back(glyph);
      }
      pen.x += AdvanceOf(character) * scale;
    }
  }

 private:
  /// Takes as many words as fit, and always one.
  Line LineFrom(std::size_t begin, float width) const {
    // The line as it stood before its latest space, to return to when a word runs over. Until
    // there is a space nothing is cut, so a word wider than the room stays whole.
    std::optional<Line> toLastSpace;
    Line line{begin, begin};
    for (; line.end < _text.size() && _text[line.end].code != U'\n'; ++line.end) {
      const StyledCharacter& character = _text[line.end];
      if (character.code == U' ') {
        toLastSpace = line;
      } else if (toLastSpace && line.width + AdvanceOf(character) > width) {
        return *toLastSpace;
      }
      line.width += AdvanceOf(character);
      line.em = std::max(line.em, EmOf(character));
    }
    // Gives a blank line, as between two newlines, the height of ordinary text.
    if (line.em == 0) line.em = _format.size;
    return line;
  }

  float EmOf(const StyledCharacter& character) const { return character.size.value_or(_format.size); }
  float WeightOf(const StyledCharacter& character) const {
    return _font.Weight() + (character.bold || _format.bold ? kBoldWeight : 0);
  }
  float PaddingOf(const StyledCharacter& character) const {
    return WeightOf(character) + _format.letterSpacing;
  }
  float AdvanceOf(const StyledCharacter& character) const {
    return (_font.GlyphOf(character.code).advance + PaddingOf(character)) * EmOf(character);
  }

  std::span<const StyledCharacter> _text;
  const TextFormat& _format;
  Font& _font;
};

}  // namespace

Vec2 SharesOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // Relies on the enumerators standing in rows of three from the top: TopRight is 2 and gives (1,
  // 1), Left is 3 and gives (0, 0.5).
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

void TextFormat::Describe(Fields& fields) {
  fields.Add("font", font);
  fields.Add("size", size);
  fields.Add("bold", bold);
  fields.Add("italic", italic);
  fields.Add("align", align);
  fields.Add("lineSpacing", lineSpacing);
  fields.Add("letterSpacing", letterSpacing);
  fields.Add("wrap", wrap);
  fields.Add("fit", fit);
}

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextFormat& format, Rect box) {
  const Typesetter typesetter(text, format);
  const auto limit = [](float length) { return length > 0 ? length : kInfinity; };
  const Vec2 room(limit(box.Size().x), limit(box.Size().y));

  TextLayout layout;
  if (format.fit) layout.scale = typesetter.ScaleToFit(room);
  const std::vector<Line> lines = typesetter.Break(room.x / layout.scale);
  const Vec2 extent = typesetter.Extent(lines) * layout.scale;
  const Vec2 shares = SharesOf(format.align);
  // The free room is split by the shares. In a box without width it is negative, so a centred text
  // 100 wide starts 50 left of the box and lies evenly around it.
  const Vec2 corner = box.min + (box.Size() - extent) * shares;
  layout.bounds = {corner, corner + extent};
  layout.lineCount = static_cast<int>(lines.size());

  float top = layout.bounds.max.y;
  for (const Line& line : lines) {
    // Shorter lines are aligned within the widest one by the same horizontal share.
    const float left = corner.x + (extent.x - line.width * layout.scale) * shares.x;
    typesetter.Place(line, {left, top}, layout.scale, layout.glyphs);
    top -= typesetter.HeightOf(line) * layout.scale;
  }
  return layout;
}

}  // namespace gc
