#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/content/asset.h"
#include "engine/render/texture.h"

namespace gc {

/// A picture for the canvas or a `SpriteRenderer`: an SVG, rasterised for the size at which it is shown, or a
/// PNG.
///
/// An SVG's root element may say `data-border="left bottom right top"` (or one number for all),
/// `data-pivot="x y"` and `data-most="pixels"`: the longest side of any raster, for a picture without edges,
/// such as a gradient, which is as smooth stretched and much quicker to draw.
class Sprite {
 public:
  static constexpr std::string_view kSuffixes[] = {".svg", ".png"};
  static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
  /// Waits for the sizes still being rasterised, which read the document.
  ~Sprite();

  /// In the file's own units.
  Vec2 Size() const { return _size; }
  /// The margins that keep their size when the sprite is sliced: left, bottom, right, top, in the units of
  /// `Size`.
  Vec4 Border() const { return _border; }
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 Pivot() const { return _pivot; }

  /// A texture that is sharp when the whole sprite covers that many pixels, or the nearest size made while
  /// that one is rasterised. It lasts as long as the sprite.
  const Texture& TextureFor(Vec2 pixels) const;
  /// Whether every pixel of it is opaque, so that nothing behind shows through wherever it is drawn.
  bool IsOpaque() const;

 private:
  /// Along the longer side of a raster.
  static constexpr float kMostPixels = 2048;

  void ReadSvgRoot();
  int WidthAt(int step) const;
  /// A new size of a sprite that is drawn already is rasterised on a thread of its own, or a growing effect
  /// would hold up its frames; until it is ready, the nearest size drawn stands in.
  const Texture& Drawing(int step) const;

  std::string _svg;  ///< Empty for a PNG.
  Vec2 _size;
  Vec4 _border;
  Vec2 _pivot{0.5f};
  float _mostPixels = kMostPixels;
  mutable std::map<int, std::shared_ptr<Texture>> _textures;  ///< By step of scale; 0 is the file's own size.
  /// Sizes being rasterised.
  mutable std::map<int, std::future<std::shared_ptr<Texture>>> _drawing;
  mutable std::optional<bool> _isOpaque;
};

}  // namespace gc
