#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace gc {

using IVec2 = glm::ivec2;

/// A colour in four bytes, with straight alpha.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Color32 From(Color color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  auto operator<=>(const Color32&) const = default;
};

/// Pixels in main memory. Row 0 is the bottom one.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = {});

  /// A PNG, or an SVG at the size it states.
  static Image Load(const std::filesystem::path& file);
  /// Rasterises an SVG document to that width; the height follows from its shape.
  static Image FromSvg(std::string_view document, int width);
  /// Makes the file's folder when it is missing.
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  IVec2 Size() const { return {_width, _height}; }
  std::span<Color32> Pixels() { return _pixels; }
  std::span<const Color32> Pixels() const { return _pixels; }
  Color32& At(int x, int y) { return _pixels[y * _width + x]; }
  Color32 At(int x, int y) const { return _pixels[y * _width + x]; }

  /// Copies `other` in with its bottom left corner at (x, y). What falls outside is dropped.
  void Paste(const Image& other, int x, int y);
  /// A smaller copy, each pixel the mean of those that it covers.
  Image Shrunk(int width, int height) const;
  /// Pictures of one size in rows, in reading order, with a margin round each.
  static Image Sheet(std::span<const Image> pictures, int columns);

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Color32> _pixels;
};

}  // namespace gc
