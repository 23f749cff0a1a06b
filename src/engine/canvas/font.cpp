#include "engine/canvas/font.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <map>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace gc {
namespace {

constexpr int kEmPixels = 60;
constexpr int kReachPixels = 12;
static_assert(Font::kReach == static_cast<float>(kReachPixels) / kEmPixels);
constexpr int kAtlasPixels = 1024;

struct Source {
  const char* file;
  const char* package;
  float weight;
};

constexpr Source SourceOf(Typeface typeface) {
  if (typeface == Typeface::Heavy) {
    return {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf", "fonts-league-spartan",
            0};
  }
  return {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand", 0.013f};
}

float ToEms(FT_Pos sixtyFourths) { return static_cast<float>(sixtyFourths) / 64 / kEmPixels; }

Global<std::map<Typeface, Font>> fonts;

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  FT_GlyphSlot Load(char32_t code) const {
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING) != 0) Fail("cannot load the glyph U+{:04X}", +code);
    return face->glyph;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font& Font::Of(Typeface typeface) { return fonts->try_emplace(typeface, typeface).first->second; }

float Font::EdgeAt(float distance) {
  // The field's outermost part is left for the edge to be smoothed in.
  constexpr float kLowestEdge = 0.06f;
  return std::max(0.5f - distance / (2 * kReach), kLowestEdge);
}

Font::Font(Typeface typeface)
    : _face(std::make_unique<Face>()),
      _weight(SourceOf(typeface).weight),
      _atlas(kAtlasPixels, kAtlasPixels, Texture::Format::Alpha) {
  const Source source = SourceOf(typeface);
  if (FT_Init_FreeType(&_face->library) != 0 ||
      FT_New_Face(_face->library, source.file, 0, &_face->face) != 0) {
    Fail("cannot open the font {}: install the package {}", source.file, source.package);
  }
  FT_Property_Set(_face->library, "bsdf", "spread", &kReachPixels);
  FT_Set_Pixel_Sizes(_face->face, 0, kEmPixels);
  _capHeight = ToEms(_face->Load(U'H')->metrics.horiBearingY);
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t code) {
  if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;

  const FT_GlyphSlot slot = _face->Load(code);
  Glyph glyph{ToEms(slot->advance.x)};
  if (slot->outline.n_points > 0) {
    const Vec2 size(slot->bitmap.width, slot->bitmap.rows);
    const Vec2 corner = Vec2(slot->bitmap_left, slot->bitmap_top) - Vec2(0, size.y);
    glyph.box = {corner / float{kEmPixels} - kReach, (corner + size) / float{kEmPixels} + kReach};
  }
  return _glyphs[code] = glyph;
}

Rect Font::UvOf(char32_t code) {
  const auto [entry, isNew] = _uvs.try_emplace(code);
  if (isNew) entry->second = AddToAtlas(code);
  return entry->second;
}

Rect Font::AddToAtlas(char32_t code) {
  // By way of a bitmap: FreeType takes six times as long straight from the outline.
  const FT_GlyphSlot slot = _face->Load(code);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
    Fail("cannot draw the glyph U+{:04X}", +code);
  }

  const IVec2 size(slot->bitmap.width, slot->bitmap.rows);
  if (_nextCell.x + size.x > kAtlasPixels) _nextCell = {0, _shelfTop};
  const IVec2 cell = _nextCell;
  if (cell.y + size.y > kAtlasPixels) Fail("the font's atlas has no room for the glyph U+{:04X}", +code);

  for (int row = 0; row < size.y; ++row) {
    const std::uint8_t* pixels = slot->bitmap.buffer + row * slot->bitmap.pitch;
    _atlas.SetRegion(cell.x, cell.y + size.y - 1 - row, size.x, 1, {pixels, slot->bitmap.width});
  }
  _nextCell.x += size.x;
  _shelfTop = std::max(_shelfTop, cell.y + size.y);
  return {Vec2(cell) / float{kAtlasPixels}, Vec2(cell + size) / float{kAtlasPixels}};
}

}  // namespace gc
