/*
 * Adds a rectangle to the draw list as four world-space corners, whose order round the rectangle
 * tells which side hides things. It does so only while the mesh renderer found on or above its
 * object is shown and opaque.
 */
#include "engine/render/occluder.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace gc {

GC_COMPONENT(Occluder);

void Occluder::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("size", _size);
  fields.Add("center", _center);
  fields.Add("facing", _facing);
  fields.AfterRead([this] {
    // Written as a negation so that a size that is not a number fails too.
    if (!(_size.x > 0 && _size.y > 0))
      Fail("the occluder of '{}' must be larger than nothing", Object().Path());
    if (_facing != 1 && _facing != -1) Fail("the occluder of '{}' must face 1 or -1", Object().Path());
  });
}

void Occluder::AddTo(DrawList& list) {
  const Ref<MeshRenderer> shown = Object().GetInParents<MeshRenderer>();
  if (!shown || !shown->IsActiveAndEnabled() || shown->Tint().a < 1) return;

  const Mat4& matrix = Object().Matrix();
  // Their normal points the way it faces.
  const Vec2 half = _size / 2.f * Vec2(_facing, 1);
  const auto corner = [&](float x, float y) { return Vec3(matrix * Vec4(_center + Vec3(x, y, 0), 1)); };
  // For size (2, 2) and facing 1 the corners start (-1, -1), (1, -1); facing -1 swaps the signs of
  // x, which reverses the turn.
  std::array<Vec3, 4> corners{corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y),
                              corner(-half.x, half.y)};
  // A mirror turns the corners' order round, but not the side that the mesh shows.
  if (glm::determinant(glm::mat3(matrix)) < 0) std::ranges::reverse(corners);
  list.occluders.push_back(corners);
}

}  // namespace gc
