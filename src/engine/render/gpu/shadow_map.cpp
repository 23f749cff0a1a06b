#include "engine/render/gpu/shadow_map.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/device.h"

namespace gc::gpu {
namespace {

/// The region's longer side lies along the map's, so the map need be no higher than a square region.
constexpr IVec2 kMapSize{768, 520};
/// The region gets this many texels, whatever its shape.
constexpr float kTexels = kMapSize.y * kMapSize.y;
constexpr int kBlurReach = 4;
/// How far towards the light casters are looked for, in depths of the region.
constexpr float kCasterReach = 30;

// How many pictures a caster has to stand still for before it is kept.
constexpr int kWaitWhenNew = 4;
constexpr int kWaitWhenMoved = 180;
constexpr int kWaitWhenRestless = 900;
constexpr int kBetweenAdditions = 120;

/// Fainter things cast no shadow; other transparent things cast a light one.
constexpr float kFaintestCaster = 0.1f;

bool Casts(const MeshDraw& draw) {
  return draw.castsShadow && draw.material->Standard().color.a * draw.tint.a >= kFaintestCaster;
}

/// Its shadow may change with the material's values, though nothing moves.
bool IsCut(const MeshDraw& draw) {
  return draw.material->GetShader() && draw.material->GetShader()->discards;
}

}  // namespace

ShadowMap::ShadowMap()
    : _isSupported(SDL_GL_ExtensionSupported("GL_EXT_color_buffer_float") &&
                   SDL_GL_ExtensionSupported("GL_OES_texture_float_linear")) {}

ShadowLookup ShadowMap::Update(std::span<const MeshDraw> draws, const View& view, const Occlusion& occlusion,
                               Vec3 lightDirection) {
  if (!_isSupported) return {};

  const Change change = Track(draws);
  const bool regionChanged = _region.Update(draws, view, occlusion, lightDirection, change == Change::Scene);
  if (_region.IsEmpty()) return {};

  for (Target* target : {&_kept, &_depth, &_halfBlurred, &_moments}) target->Prepare(kMapSize);
  BindTexture(kShadowUnit, 0);
  if (regionChanged || !_lightView) Aim();
  if (!_lightView) return {};
  const View& light = *_lightView;
  const bool keptIsStale = regionChanged || change != Change::None;
  if (keptIsStale) DrawKept(draws, light);
  const PixelBox changed = DrawMoving(draws, light, keptIsStale);
  if (!changed.IsEmpty()) Blur(changed);
  return _lookup;
}

ShadowMap::Change ShadowMap::Track(std::span<const MeshDraw> draws) {
  bool keptMoved = false;
  std::uint64_t keptIndices = 0;
  std::uint64_t settledIndices = 0;
  for (const MeshDraw& draw : draws) {
    if (!Casts(draw)) continue;

    const std::uint64_t signature = draw.Signature();
    Caster& caster = _casters.try_emplace(draw.Key(), Caster{signature, kWaitWhenNew}).first->second;
    caster.isPresent = true;
    if (std::exchange(caster.signature, signature) == signature && !IsCut(draw)) {
      caster.wait = std::max(caster.wait - 1, 0);
    } else {
      keptMoved |= caster.isKept;
      caster.wait = std::max(caster.wait, caster.isKept ? kWaitWhenRestless : kWaitWhenMoved);
    }
    if (caster.wait == 0) {
      (caster.isKept ? keptIndices : settledIndices) += draw.mesh->Data().sections[draw.section].indexCount;
    }
  }

  bool keptIsGone = false;
  for (auto entry = _casters.begin(); entry != _casters.end();) {
    const bool isGone = !std::exchange(entry->second.isPresent, false);
    keptIsGone |= isGone && entry->second.isKept;
    entry = isGone ? _casters.erase(entry) : std::next(entry);
  }

  // Drawing the kept depth again is a hitch: it is worth it at once for a new level, and now and then for
  // less.
  _picturesSinceKept = std::min(_picturesSinceKept + 1, kBetweenAdditions);
  const bool isDue = settledIndices > 0 && _picturesSinceKept == kBetweenAdditions;
  if (keptIsGone || settledIndices >= keptIndices) return Change::Scene;
  return keptMoved || isDue ? Change::Kept : Change::None;
}

void ShadowMap::Aim() {
  const bool isUpright = _region.Box().Size().y > _region.Box().Size().x;
  const Quat roll = isUpright ? glm::angleAxis(kPi / 2, kForward) : Quat();
  const Quat rotation = _region.Rotation() * roll;
  const Bounds box = _region.Box().Transformed(glm::mat4_cast(Inverse(roll)));

  const Vec3 size = box.Size();
  const float texel = std::max(std::sqrt(size.x * size.y / kTexels), size.x / kMapSize.x);
  _used.max = glm::min(IVec2(glm::ceil(Vec2(size) / texel)), kMapSize);

  const Vec3 nearMiddle(Vec2(box.Center()), box.min.z);
  const Lens lens{.orthographic = true,
                  .orthographicSize = size.y / 2,
                  .nearClip = -size.z * kCasterReach,
                  .farClip = size.z};
  _lightView.emplace(rotation * nearMiddle, rotation, lens, size.x / size.y);

  const Mat4 toUnitBox = glm::translate(glm::scale(Mat4(), 1.f / size), -box.min);
  _lookup = {_moments.ColorTexture(), toUnitBox * glm::mat4_cast(Inverse(rotation)),
             Vec2(_used.max) / Vec2(kMapSize), texel};
}

void ShadowMap::DrawKept(std::span<const MeshDraw> draws, const View& light) {
  _picturesSinceKept = 0;
  Viewport{_kept.Whole().framebuffer, _used}.Bind();
  Clear(kClear);
  // The map is blurred, so coarse meshes cast the same shadows, and this is drawn whenever the view moves.
  MeshPass pass(light, MeshPass::Output::Depth, MeshPass::Detail::Coarse);
  for (const MeshDraw& draw : draws) {
    if (!Casts(draw)) continue;
    Caster& caster = _casters[draw.Key()];
    caster.isKept = caster.wait == 0;
    if (caster.isKept && light.Sees(draw.bounds)) pass.Draw(draw);
  }
}

PixelBox ShadowMap::DrawMoving(std::span<const MeshDraw> draws, const View& light, bool everything) {
  const Mat4 toTexels = glm::scale(Mat4(), Vec3(_used.max, 1)) * _lookup.toShadow;
  std::vector<const MeshDraw*> moving;
  std::uint64_t signature = 0;
  Bounds bounds;
  for (const MeshDraw& draw : draws) {
    if (!Casts(draw) || _casters[draw.Key()].isKept || !light.Sees(draw.bounds)) continue;
    moving.push_back(&draw);
    signature += IsCut(draw) ? _movingSignature + 1 : draw.Signature();
    bounds.Include(draw.mesh->BoundsOf(draw.section).Transformed(toTexels * draw.matrix));
  }
  if (std::exchange(_movingSignature, signature) == signature && !everything) return {};

  // Where a shadow was has changed as much as where it is.
  Bounds changed = std::exchange(_movingBounds, bounds);
  changed.Include(bounds);
  const auto texelAt = [this](Vec3 point) { return IVec2(glm::clamp(Vec2(point), Vec2(), Vec2(_used.max))); };
  constexpr float kSpread = kBlurReach + 1;
  const PixelBox box =
      everything ? _used : PixelBox{texelAt(changed.min - kSpread), texelAt(changed.max + kSpread)};

  Viewport{_depth.Whole().framebuffer, _used}.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept.Whole().framebuffer);
  glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x, box.max.y,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // They are drawn in every picture, and blurred: coarse meshes do as well.
  MeshPass pass(light, MeshPass::Output::Depth, MeshPass::Detail::Coarse);
  for (const MeshDraw* draw : moving) pass.Draw(*draw);
  return box;
}

void ShadowMap::Blur(PixelBox box) {
  Programs& programs = Device::Get().programs;
  programs.UsePass("ShadowBlur", {.fromDepth = true})
      .Set("uDepthRange", Vec2(kCasterReach + 1, -kCasterReach));
  BindTexture(kMainUnit, _depth.DepthTexture());
  DrawPass(_halfBlurred.Whole(), Blending::Replace, box);

  programs.UsePass("ShadowBlur");
  BindTexture(kMainUnit, _halfBlurred.ColorTexture());
  DrawPass(_moments.Whole(), Blending::Replace, box);
}

}  // namespace gc::gpu
