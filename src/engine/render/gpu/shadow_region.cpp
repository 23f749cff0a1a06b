#include "engine/render/gpu/shadow_region.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/mesh_pass.h"

namespace gc::gpu {
namespace {

constexpr IVec2 kProbeSize{24, 40};
/// What lies this many times as deep as the middle of the picture gets no shadows: it would coarsen all the
/// others.
constexpr float kFarthestOverMedian = 3;
/// Of the region's size, added on each side.
constexpr float kMargin = 0.12f;
/// Of the picture's size: how far the view may move before it is probed again.
constexpr float kDrift = 0.08f;
/// A region is kept while it holds all that is seen, and is no more than this many times too wide.
constexpr float kSlack = 1.25f;

Bounds Widened(const Bounds& box, float share) {
  const Vec3 size = box.Size();
  return Bounds::Around(box.Center(), size + 2 * share * std::max({size.x, size.y, 1e-3f}));
}

}  // namespace

bool ShadowRegion::Update(std::span<const MeshDraw> draws, const View& view, const Occlusion& occlusion,
                          Vec3 lightDirection, bool sceneChanged) {
  const Quat rotation = LookRotation(lightDirection);
  const bool lightTurned = std::exchange(_rotation, rotation) != rotation;
  const bool isAtRest = std::exchange(_lastView, view.ViewProjection()) == view.ViewProjection();
  const bool viewMoved = _probedView != view.ViewProjection() && (isAtRest || HasDrifted(view));
  if (!sceneChanged && !lightTurned && !viewMoved && !IsEmpty()) return false;

  Probe(draws, view, occlusion);
  Bounds seen;
  for (const Sample& sample : _samples) seen.Include(Inverse(rotation) * sample.world);
  if (seen.IsEmpty()) {
    _box = {};
    return true;
  }

  const Bounds least = Widened(seen, kMargin / 2);
  const Bounds ideal = Widened(seen, kMargin);
  const bool stillFits = _box.Contains(least.min) && _box.Contains(least.max) &&
                         Length(Vec2(_box.Size())) < Length(Vec2(ideal.Size())) * kSlack;
  if (stillFits && !lightTurned) return false;
  _box = ideal;
  return true;
}

bool ShadowRegion::HasDrifted(const View& view) const {
  return std::ranges::any_of(_samples, [&](const Sample& sample) {
    const Vec3 now = view.ToViewport(sample.world);
    return now.z <= 0 || Distance(Vec2(now), Vec2(sample.viewport)) > kDrift;
  });
}

void ShadowRegion::Probe(std::span<const MeshDraw> draws, const View& view, const Occlusion& occlusion) {
  _probedView = view.ViewProjection();
  _probe.Prepare(kProbeSize);
  _probe.Whole().Bind();
  Clear(kClear);
  // A picture this small needs no fine meshes, and what the occlusion hides would not be in it anyway.
  MeshPass(view, MeshPass::Output::Positions, MeshPass::Detail::Coarse, occlusion).DrawOpaque(draws);

  std::vector<Vec4> pixels(kProbeSize.x * kProbeSize.y);
  glReadPixels(0, 0, kProbeSize.x, kProbeSize.y, GL_RGBA, GL_FLOAT, pixels.data());
  _samples.clear();
  for (const Vec4& pixel : pixels) {
    if (pixel.w > 0) _samples.push_back({pixel, view.ToViewport(pixel)});
  }
  if (_samples.empty() || view.GetLens().orthographic) return;

  const auto median = _samples.begin() + std::ssize(_samples) / 2;
  std::ranges::nth_element(_samples, median, {}, [](const Sample& sample) { return sample.viewport.z; });
  const float farthest = median->viewport.z * kFarthestOverMedian;
  std::erase_if(_samples, [&](const Sample& sample) { return sample.viewport.z > farthest; });
}

}  // namespace gc::gpu
