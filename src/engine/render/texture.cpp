/*
 * Keeps a picture's bytes in main memory and hands them to GL when the texture is bound. SetRegion
 * copies rows in and widens a range of stale rows; Bind creates the GL texture if there is none,
 * uploads that range and resets it. An _endStaleRow of 0 means that nothing waits to be uploaded.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/render/gpu/target.h"

namespace gc {

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
  auto texture = std::make_shared<Texture>(Image::Load(file));
  texture->_repeats = true;
  texture->_hasMipmaps = true;
  return texture;
}

Texture::Texture(int width, int height, Format format) : _size(width, height), _format(format) {
  if (width <= 0 || height <= 0) Fail("a texture cannot be {} x {} pixels", width, height);
  _bytes.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(const Image& image, Format format) : Texture(image.Width(), image.Height(), format) {
  SetRegion(0, 0, _size.x, _size.y, BytesOf(image));
}

Texture::Format Texture::SmallestFormatFor(const Image& image) {
  const auto showsWhite = [](Color32 pixel) {
    // The colour of a fully transparent pixel does not show, so it may be anything: (0, 0, 0, 0)
    // passes, while (0, 0, 0, 1) makes the whole picture Rgba.
    return pixel.a == 0 || (pixel.r == 255 && pixel.g == 255 && pixel.b == 255);
  };
  return std::ranges::all_of(image.Pixels(), showsWhite) ? Format::Alpha : Format::Rgba;
}

std::vector<std::uint8_t> Texture::BytesOf(const Image& image) const {
  const auto* first = reinterpret_cast<const std::uint8_t*>(image.Pixels().data());
  if (_format == Format::Rgba) return {first, first + image.Pixels().size_bytes()};

  std::vector<std::uint8_t> alphas(image.Pixels().size());
  std::ranges::transform(image.Pixels(), alphas.begin(), &Color32::a);
  return alphas;
}

Image Texture::Pixels() const {
  Image image(_size.x, _size.y);
  const std::uint8_t* byte = _bytes.data();
  for (Color32& pixel : image.Pixels()) {
    pixel = _format == Format::Rgba ? Color32{byte[0], byte[1], byte[2], byte[3]}
                                    : Color32{255, 255, 255, byte[0]};
    byte += BytesPerPixel();
  }
  return image;
}

void Texture::SetPixels(std::span<const Color32> pixels) {
  SetRegion(0, 0, _size.x, _size.y,
            {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

void Texture::SetRegion(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
  const bool fits =
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _size.x && y + height <= _size.y;
  const int rowBytes = width * BytesPerPixel();
  // The byte count must match exactly: 3 x 2 pixels are 24 bytes in Rgba and 6 in Alpha.
  if (!fits || std::ssize(bytes) != std::ptrdiff_t{rowBytes} * height) {
    Fail("{} bytes are not {} x {} pixels at ({}, {}) of a {} x {} texture", bytes.size(), width, height, x,
         y, _size.x, _size.y);
  }

  for (int row = 0; row < height; ++row) {
    // In an Rgba texture 10 pixels wide, row 1 of a region at (2, 3) starts at byte ((3 + 1) * 10
    // + 2) * 4 = 168.
    std::copy_n(bytes.data() + row * rowBytes, rowBytes,
                _bytes.data() + ((y + row) * _size.x + x) * BytesPerPixel());
  }
  // One range covers all writes since the last upload: rows 2 to 3 and then 8 to 9 make it 2 up
  // to, but not including, 10. After an upload the old first row means nothing, so y replaces it.
  _firstStaleRow = _endStaleRow == 0 ? y : std::min(_firstStaleRow, y);
  _endStaleRow = std::max(_endStaleRow, y + height);
}

void Texture::Bind(int unit) const {
  if (!_handle) Create(unit);
  gpu::BindTexture(unit, _handle.Id());
  if (_endStaleRow == 0) return;

  // Dropped bytes come back through the virtual Pixels, so a subclass that drops them has to
  // override it; the one here reads these very bytes.
  if (_bytes.empty()) _bytes = BytesOf(Pixels());
  // GL expects rows to start at multiples of four bytes by default, and would take 8 bytes for an
  // Alpha row of 5 pixels.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, _size.x, _endStaleRow - _firstStaleRow,
                  _format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  _bytes.data() + _firstStaleRow * _size.x * BytesPerPixel());
  // The smaller levels are derived from the first, so they are made again after each upload.
  if (_hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  _endStaleRow = 0;
}

void Texture::Create(int unit) const {
  _handle = gpu::Handle(gpu::Handle::Kind::Texture);
  // A new GL texture holds nothing yet, so every row counts as stale, whatever was uploaded
  // before.
  _firstStaleRow = 0;
  _endStaleRow = _size.y;

  gpu::BindTexture(unit, _handle.Id());
  // Enough levels to get down to a single pixel: 256 x 64 gives 8 + 1 = 9.
  const int levels = _hasMipmaps ? static_cast<int>(std::log2(std::max(_size.x, _size.y))) + 1 : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, _format == Format::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (_format == Format::Alpha) {
    // The single stored channel is red. Shaders read it as alpha and get 1 for the colours, which
    // matches the white that Pixels returns.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
  }
}

}  // namespace gc
