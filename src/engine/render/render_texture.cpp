/*
 * Draws passes into a texture that has its own target on the graphics card, and reads it back.
 * Each drawing operation and Pixels go through Prepared first, which clears the target whenever
 * Prepare returns true.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gpu/device.h"
#include "engine/render/material.h"

namespace gc {

void RenderTexture::Blit(const Texture& source) {
  const gpu::Viewport whole = Prepared();
  gpu::Device::Get().programs.UsePass("Copy");
  source.Bind(0);
  gpu::DrawPass(whole, gpu::Blending::Replace);
}

void RenderTexture::Blit(const Material& material) {
  const gpu::Viewport whole = Prepared();
  gpu::Device::Get().programs.Use("Pass", material.GetShader().Get(), {}).Apply(material);
  gpu::DrawPass(whole, gpu::Blending::Replace);
}

void RenderTexture::Draw(const Texture& source, Rect area) {
  // Rounding both corners lets areas that share an edge meet without a gap or an overlap.
  const gpu::Viewport part{Prepared().framebuffer, {glm::round(area.min), glm::round(area.max)}};
  if (part.box.IsEmpty()) return;

  gpu::Device::Get().programs.UsePass("Copy");
  source.Bind(0);
  gpu::DrawPass(part, gpu::Blending::Straight);
}

Image RenderTexture::Pixels() const {
  Prepared();
  return _target.Read();
}

void RenderTexture::Bind(int unit) const {
  if (_target.Exists()) {
    gpu::BindTexture(unit, _target.ColorTexture());
  } else {
    // Until something is drawn, the base class's zeroed bytes are bound, so the texture already
    // samples as clear.
    Texture::Bind(unit);
  }
}

gpu::Viewport RenderTexture::Prepared() const {
  if (_target.Prepare({Width(), Height()})) {
    _target.Whole().Bind();
    gpu::Clear(kClear);
  }
  return _target.Whole();
}

}  // namespace gc
