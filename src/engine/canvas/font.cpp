/*
 * Supplies the metrics and atlas cells of glyphs drawn as distance fields by FreeType. `GlyphOf`
 * only measures, while `UvOf` has `AddToAtlas` draw and pack the field on the first request; both
 * keep their results. Printable ASCII is drawn ahead by `FieldStock`, which has a `Face` of its
 * own so that the two threads share no FreeType objects. Its mutex guards just the finished
 * fields.
 */
#include "engine/canvas/font.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace gc {
namespace {

constexpr int kEmPixels = 60;
constexpr int kReachPixels = 12;
// `GlyphOf` enlarges boxes by `kReach` and FreeType enlarges fields by `kReachPixels`, so if the
// two differed, glyphs would be stretched.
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

// FreeType measures in 64ths of a pixel: 1920 is 30 pixels, or half an em.
float ToEms(FT_Pos sixtyFourths) { return static_cast<float>(sixtyFourths) / 64 / kEmPixels; }

/// A glyph's distance field, from its bottom row up.
struct Field {
  IVec2 size;
  std::vector<std::uint8_t> bytes;
};

Global<std::map<Typeface, Font>> fonts;

}  // namespace

struct Font::Face {
  explicit Face(Typeface typeface) {
    const Source source = SourceOf(typeface);
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, source.file, 0, &face) != 0) {
      // The destructor does not run for an object whose constructor has not finished, so the
      // library is released here.
      FT_Done_FreeType(library);
      Fail("cannot open the font {}: install the package {}", source.file, source.package);
    }
    FT_Property_Set(library, "bsdf", "spread", &kReachPixels);
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);
  }
  // Closing the library also frees the face.
  ~Face() { FT_Done_FreeType(library); }

  // The slot belongs to the face and is overwritten by the next `Load` or `Draw`.
  FT_GlyphSlot Load(char32_t code) const {
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING) != 0) Fail("cannot load the glyph U+{:04X}", +code);
    return face->glyph;
  }

  std::optional<Field> Draw(char32_t code) const {
    // By way of a bitmap: FreeType takes six times as long straight from the outline.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
      // Left to the caller to report: a glyph that fails on the stock's thread is tried again by
      // `AddToAtlas`, which then fails with a message.
      return std::nullopt;
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Field field{IVec2(bitmap.width, bitmap.rows), {}};
    // FreeType's first row is the top one. Copying row by row also drops the padding that `pitch`
    // may include.
    for (int row = field.size.y - 1; row >= 0; --row) {
      const std::uint8_t* pixels = bitmap.buffer + row * bitmap.pitch;
      field.bytes.insert(field.bytes.end(), pixels, pixels + bitmap.width);
    }
    return field;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

/// Draws the fields of ASCII ahead on a thread of its own, or a new line of text would hold up its frame.
class Font::FieldStock {
 public:
  explicit FieldStock(Typeface typeface)
      : _face(typeface), _thread([this](const std::stop_token& stop) { Fill(stop); }) {}

  /// Nothing unless it is ready.
  std::optional<Field> Take(char32_t code) {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_ready[code], std::nullopt);
  }

 private:
  void Fill(const std::stop_token& stop) {
    for (char32_t code = U'!'; code <= U'~' && !stop.stop_requested(); ++code) {
      // Drawn outside the lock, so that `Take` never waits for a whole glyph.
      std::optional<Field> field = _face.Draw(code);
      const std::scoped_lock lock(_mutex);
      _ready[code] = std::move(field);
    }
  }

  Face _face;
  std::mutex _mutex;
  std::map<char32_t, std::optional<Field>> _ready;
  // Must stay the last member: the thread starts when all it uses exists, and is stopped and
  // joined before any of that is destroyed.
  std::jthread _thread;
};

// A map's entries stay where they are, so references remain valid when another typeface is added.
Font& Font::Of(Typeface typeface) { return fonts->try_emplace(typeface, typeface).first->second; }

float Font::EdgeAt(float distance) {
  // The field's outermost part is left for the edge to be smoothed in.
  constexpr float kLowestEdge = 0.06f;
  // Half is the unchanged outline. A distance of 0.1 gives 0.5 - 0.1 / 0.4 = 0.25, and beyond
  // 0.176 the lower limit holds.
  return std::max(0.5f - distance / (2 * kReach), kLowestEdge);
}

// `_capHeight` is measured through `_face`, so `_face` has to be declared before it.
Font::Font(Typeface typeface)
    : _typeface(typeface),
      _face(std::make_unique<Face>(typeface)),
      _weight(SourceOf(typeface).weight),
      _capHeight(ToEms(_face->Load(U'H')->metrics.horiBearingY)),
      _atlas(kAtlasPixels, kAtlasPixels, Texture::Format::Alpha) {}

// Defined here because the `unique_ptr`s need `Face` and `FieldStock` to be complete types.
Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t code) {
  if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;

  const FT_GlyphSlot slot = _face->Load(code);
  Glyph glyph{ToEms(slot->advance.x)};
  if (slot->outline.n_points > 0) {
    const Vec2 size(slot->bitmap.width, slot->bitmap.rows);
    // `bitmap_top` counts up from the baseline: a top of 42 with 43 rows puts the lower edge at
    // -1.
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
  // Not before now, so that a game which is never drawn does not pay for it.
  if (!_stock) _stock = std::make_unique<FieldStock>(_typeface);
  std::optional<Field> field = _stock->Take(code);
  if (!field) field = _face->Draw(code);
  if (!field) Fail("cannot draw the glyph U+{:04X}", +code);

  const IVec2 size = field->size;
  // Glyphs fill shelves from left to right. A field 70 wide at x = 980 would end at 1050, so it
  // starts a new shelf above the tallest field so far. Cells are never given back.
  if (_nextCell.x + size.x > kAtlasPixels) _nextCell = {0, _shelfTop};
  const IVec2 cell = _nextCell;
  if (cell.y + size.y > kAtlasPixels) Fail("the font's atlas has no room for the glyph U+{:04X}", +code);

  _atlas.SetRegion(cell.x, cell.y, size.x, size.y, field->bytes);
  _nextCell.x += size.x;
  _shelfTop = std::max(_shelfTop, cell.y + size.y);
  return {Vec2(cell) / float{kAtlasPixels}, Vec2(cell + size) / float{kAtlasPixels}};
}

}  // namespace gc
