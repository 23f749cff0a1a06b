#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/gpu/handle.h"
#include "engine/render/image.h"

namespace gc {

/// A picture that can be drawn with. Its pixels stay in main memory and are uploaded when it is drawn, so it
/// needs no GL until then. Row 0 is the bottom one, at v = 0.
class Texture {
 public:
  enum class Format {
    Rgba,
    Alpha,  ///< One byte a pixel, drawn as white of that opacity.
  };

  static constexpr std::string_view kSuffixes[] = {".svg", ".png"};
  /// A texture from content repeats, and is smoothed when it is drawn small.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

  /// Starts clear.
  Texture(int width, int height, Format format = Format::Rgba);
  explicit Texture(const Image& image, Format format = Format::Rgba);
  /// Alpha for a picture that is white wherever it shows, which then takes a quarter of the memory.
  static Format SmallestFormatFor(const Image& image);
  virtual ~Texture() = default;

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  virtual Image Pixels() const;
  /// Every pixel, row by row.
  void SetPixels(std::span<const Color32> pixels);
  /// `bytes` holds the rectangle's rows, tightly packed, in this texture's format.
  void SetRegion(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

  /// For the renderer: uploads what has changed, and binds the texture to a unit.
  virtual void Bind(int unit) const;

 protected:
  /// For a texture that never changes and can make its `Pixels` again: frees those in main memory.
  void DropPixels() const { _bytes = std::vector<std::uint8_t>(); }

 private:
  int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }
  std::vector<std::uint8_t> BytesOf(const Image& image) const;
  void Create(int unit) const;

  IVec2 _size;
  Format _format;
  bool _repeats = false;
  bool _hasMipmaps = false;
  mutable std::vector<std::uint8_t> _bytes;
  mutable int _firstStaleRow = 0;
  mutable int _endStaleRow = 0;
  mutable gpu::Handle _handle;
};

}  // namespace gc
