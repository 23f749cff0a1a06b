#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace gc {

enum class Typeface {
  Rounded,  ///< Quicksand.
  Heavy,    ///< League Spartan.
};

/// A typeface whose glyphs are distance fields, so that one picture of each is sharp at every size and can be
/// grown into bold and outlines. Lengths are in ems.
class Font {
 public:
  /// How far a glyph's field reaches beyond its shape.
  static constexpr float kReach = 0.2f;

  struct Glyph {
    float advance = 0;
    Rect box;  ///< Of its field, from the pen. A point for a glyph that draws nothing.
  };

  /// Lasts as long as the application.
  static Font& Of(Typeface typeface);
  /// The field's value where a shape ends that is grown by `distance` on every side.
  static float EdgeAt(float distance);

  explicit Font(Typeface typeface);
  ~Font();

  float CapHeight() const { return _capHeight; }
  /// How much its glyphs are grown in ordinary text.
  float Weight() const { return _weight; }

  const Glyph& GlyphOf(char32_t code);
  /// Where the glyph's `box` lies in the atlas. Beyond ASCII, the first call for a glyph takes milliseconds.
  Rect UvOf(char32_t code);
  const Texture& Atlas() const { return _atlas; }

 private:
  struct Face;
  class FieldStock;

  Rect AddToAtlas(char32_t code);

  Typeface _typeface;
  std::unique_ptr<Face> _face;
  std::unique_ptr<FieldStock> _stock;
  float _weight;
  float _capHeight;
  std::unordered_map<char32_t, Glyph> _glyphs;
  std::unordered_map<char32_t, Rect> _uvs;
  Texture _atlas;
  IVec2 _nextCell;
  int _shelfTop = 0;
};

}  // namespace gc
