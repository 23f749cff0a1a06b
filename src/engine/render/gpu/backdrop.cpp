#include "engine/render/gpu/backdrop.h"

#include <GLES3/gl3.h>

#include "engine/render/render_texture.h"

namespace gc::gpu {
namespace {

/// A shadow's texel shades a surface this many texels away from it: it is looked for above the surface, and
/// its neighbours are blended in.
constexpr float kShadowTexelReach = 4;

/// Sums up the bytes of values that have no padding, so that a change to any changes the sum.
class Sum {
 public:
  template <typename T>
  Sum& Add(const T& value) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
      _value = (_value ^ std::to_integer<std::uint64_t>(byte)) * kPrime;
    }
    return *this;
  }
  std::uint64_t Value() const { return _value; }

 private:
  std::uint64_t _value = 0xCBF29CE484222325;
};

bool IsStill(const Texture* texture) { return !dynamic_cast<const RenderTexture*>(texture); }

std::uint64_t SumOf(std::span<const MeshDraw> kept, const Backdrop::Setting& setting) {
  const View& view = setting.view;
  const Lighting& light = setting.lighting;
  const ShadowLookup& shadows = setting.shadows;
  Sum sum;
  sum.Add(view.ViewProjection()).Add(view.Position()).Add(view.Forward()).Add(setting.resolution);
  sum.Add(setting.background).Add(light.direction).Add(light.key).Add(light.sky).Add(light.floor);
  sum.Add(light.fill).Add(light.shadowStrength);
  sum.Add(shadows.texture).Add(shadows.toShadow).Add(shadows.shareOfMap).Add(shadows.texelSize);
  sum.Add(setting.shadowsRedrawn.whole);
  for (const MeshDraw& draw : kept) {
    const Material::StandardValues& values = draw.material->Standard();
    sum.Add(draw.Signature()).Add(draw.material).Add(draw.material->Version()).Add(draw.tint);
    for (const Texture* texture : {values.mainTexture, values.emissionMap}) {
      sum.Add(texture).Add(texture ? texture->Version() : 0);
    }
  }
  return sum.Value();
}

}  // namespace

bool Backdrop::Keeps(const MeshDraw& draw) {
  const Material& material = *draw.material;
  const Material::StandardValues& values = material.Standard();
  // Merged scenery has no owner of its own.
  return draw.owner < 0 && !draw.IsTransparent() && !material.GetShader() && IsStill(values.mainTexture) &&
         IsStill(values.emissionMap);
}

std::vector<MeshDraw> Backdrop::Lay(std::span<const MeshDraw> draws, const Setting& setting, MeshPass& pass,
                                    const Target& target) {
  std::vector<MeshDraw> kept;
  std::vector<MeshDraw> rest;
  for (const MeshDraw& draw : draws) (Keeps(draw) ? kept : rest).push_back(draw);

  const Color background = setting.background.WithAlpha(1);
  const std::uint64_t sum = SumOf(kept, setting);
  const bool isStill = std::exchange(_setting, sum) == sum;
  if (!isStill || kept.empty()) {
    // Drawing it and then copying it would be dearer than drawing it with the rest, and the next picture
    // may change it again.
    _isDrawn = false;
    target.Whole().Bind();
    Clear(background);
    return {draws.begin(), draws.end()};
  }

  _picture.Prepare(setting.resolution);
  _picture.Whole().Bind();
  const ShadowMap::Redrawn& shadows = setting.shadowsRedrawn;
  if (!_isDrawn) {
    Clear(background);
    pass.DrawOpaque(kept);
    _isDrawn = true;
  } else if (!shadows.moving.empty()) {
    // Drawn again over itself, at the same depths, what lies under a changed shadow replaces what was there.
    pass.DrawOpaque(kept, [&](const Bounds& bounds) {
      const Bounds texels = bounds.Transformed(shadows.toTexels);
      return std::ranges::any_of(shadows.moving, [&](const Bounds& part) {
        return glm::all(glm::lessThanEqual(Vec2(texels.min), Vec2(part.max) + kShadowTexelReach)) &&
               glm::all(glm::lessThanEqual(Vec2(part.min) - kShadowTexelReach, Vec2(texels.max)));
      });
    });
  }

  const IVec2 size = setting.resolution;
  target.Whole().Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture.Whole().framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  target.Whole().Bind();
  return rest;
}

}  // namespace gc::gpu
