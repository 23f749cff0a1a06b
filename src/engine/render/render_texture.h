#pragma once

#include "engine/math/geometry.h"
#include "engine/render/gpu/target.h"
#include "engine/render/texture.h"

namespace gc {

class Material;

/// A texture that is drawn into. It starts clear. Everything but making one needs a `GlContext`, and its
/// picture goes with that context. Change it through the operations here, not through `SetPixels`.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}

  /// Replaces the picture with `source`, stretched to fit.
  void Blit(const Texture& source);
  /// Replaces the picture with what the material's shader gives; that defines `vec4 Pixel(vec2 uv)`.
  void Blit(const Material& material);
  /// Lays `source` over a rectangle of pixels, counted from the bottom left.
  void Draw(const Texture& source, Rect area);

  /// Reads the picture back.
  Image Pixels() const override;
  void Bind(int unit) const override;

  /// For the renderer: all of it, ready to be drawn into.
  gpu::Viewport Prepared() const;

 private:
  mutable gpu::Target _target{gpu::Target::Colors::Rgba, gpu::Target::Depth::No};
};

}  // namespace gc
