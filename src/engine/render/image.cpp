/*
 * Loads, saves and rearranges pictures held as rows of four-byte pixels. Row 0 is the bottom one
 * here but the top one in an SDL surface, so loading and saving both go through Row, which turns
 * the picture over. Loading from a file or an SVG ends in Adopt, which settles the pixel format
 * and reports failures.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/error.h"

namespace gc {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kSheetMargin = 6;
constexpr Color32 kSheetColor{39, 48, 63, 255};

// In a surface 3 rows high, `fromBottom` 0 gives SDL's row 2. It steps by the pitch, since SDL may
// pad its rows.
std::uint8_t* Row(SDL_Surface& surface, int fromBottom) {
  return static_cast<std::uint8_t*>(surface.pixels) + (surface.h - 1 - fromBottom) * surface.pitch;
}

// Takes ownership of `loaded`, which may be null when the loader failed; that ends in the same
// message as an empty picture.
Image Adopt(SDL_Surface* loaded, std::string_view name) {
  Surface rgba(loaded, SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted copy is made before reset frees the surface it is read from.
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w == 0 || rgba->h == 0) Fail("{} is not a readable picture: {}", name, SDL_GetError());

  Image image(rgba->w, rgba->h);
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(static_cast<void*>(&image.At(0, y)), Row(*rgba, y), image.Width() * sizeof(Color32));
  }
  return image;
}

}  // namespace

Color32 Color32::From(Color color) {
  // Rounds to the nearest step, so 0.5 becomes 128; values outside 0 to 1 are clamped first, as
  // they would not fit a byte.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image::Image(int width, int height, Color32 fill) : _width(width), _height(height) {
  if (width <= 0 || height <= 0) Fail("a picture cannot be {} x {} pixels", width, height);
  // Widened before multiplying, so that a large picture does not overflow an int.
  _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Load(const std::filesystem::path& file) { return Adopt(IMG_Load(file.c_str()), file.native()); }

Image Image::FromSvg(std::string_view document, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  // A height of 0 lets SDL_image follow the document's proportions. It does not close the stream,
  // so that is done below.
  SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, 0) : nullptr;
  if (stream) SDL_RWclose(stream);
  return Adopt(surface, "the SVG document");
}

void Image::SavePng(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) Fail("cannot write {}: {}", file.native(), SDL_GetError());
  for (int y = 0; y < _height; ++y)
    std::memcpy(Row(*surface, y), &_pixels[y * _width], _width * sizeof(Color32));

  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
    Fail("cannot write {}: {}", file.native(), SDL_GetError());
}

// Replaces pixels without blending, and cuts off what falls outside. At x = -2, column 0 takes the
// other picture's column 2.
void Image::Paste(const Image& other, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + other._height, _height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + other._width, _width); ++column) {
      At(column, row) = other.At(column - x, row - y);
    }
  }
}

Image Image::Shrunk(int width, int height) const {
  Image small(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each pixel averages its own block of the source. From 5 columns to 2, the blocks are 0 to
      // 2 and 2 to 5, ends excluded, so none is skipped or counted twice. When enlarging, a block
      // could be empty; the `from + 1` keeps one pixel in it and the division below away from
      // zero.
      const IVec2 from = IVec2(x, y) * Size() / small.Size();
      const IVec2 to = glm::max(IVec2(x + 1, y + 1) * Size() / small.Size(), from + 1);
      Color sum = kClear;
      for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column) sum = sum + At(column, row).ToColor();
      }
      small.At(x, y) = Color32::From(sum * (1.f / static_cast<float>((to.x - from.x) * (to.y - from.y))));
    }
  }
  return small;
}

Image Image::Sheet(std::span<const Image> pictures, int columns) {
  if (pictures.empty() || columns < 1) Fail("a sheet needs a picture and a column");

  const int count = static_cast<int>(pictures.size());
  columns = std::min(columns, count);
  // Rounds up: 7 pictures in 3 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  // The first picture sets the cell for the others, so they should be no larger.
  const IVec2 cell = pictures.front().Size() + kSheetMargin;
  Image sheet(columns * cell.x + kSheetMargin, rows * cell.y + kSheetMargin, kSheetColor);
  for (int i = 0; i < count; ++i) {
    // Rows count from the bottom, so the subtraction puts the first picture at the top left.
    sheet.Paste(pictures[i], i % columns * cell.x + kSheetMargin,
                (rows - 1 - i / columns) * cell.y + kSheetMargin);
  }
  return sheet;
}

}  // namespace gc
