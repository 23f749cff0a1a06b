#include "engine/physics/container_collider.h"

namespace gc {
namespace {

constexpr int kRoundSides = 12;

/// A wall that faces +z, from `foot` ahead of the middle at the floor to `rim` ahead at the top.
ConvexPart Wall(float foot, float rim, float height, float width, float thickness) {
  const Vec3 bottom(0, 0, foot);
  const Vec3 top(0, height, rim);
  const Quat lean = FromToRotation(kUp, top - bottom);
  // It reaches down past the floor's surface, so that there is no seam to squeeze through.
  const Vec3 middle = (bottom + top) * 0.5f + lean * Vec3(0, -thickness, thickness) * 0.5f;
  return {ConvexPart::Form::Box, {width, Distance(bottom, top) + thickness, thickness}, {middle, lean}};
}

}  // namespace

GC_COMPONENT(ContainerCollider);

void ContainerCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("shape", _shape);
  fields.Add("size", _size);
  fields.Add("flare", _flare);
  fields.Add("wall", _wall);
  fields.Add("boxFloor", _boxFloor);
  fields.AfterRead([this] {
    RequirePositive("size", _size);
    RequirePositive("flare", _flare);
    RequirePositive("wall", _wall);
  });
}

std::vector<ConvexPart> ContainerCollider::MakeParts(Vec3 scale) const {
  const bool isRound = _shape == Shape::Round;
  const int sides = isRound ? kRoundSides : 4;
  const Vec3 size = _size * scale;
  const float thickness = _wall * std::min({scale.x, scale.y, scale.z});
  // A round one's corners lie on its circle, so that nothing inside shows through the model.
  const Vec2 reach = isRound ? Vec2(size.x / 2 * std::cos(kPi / sides)) : Vec2(size.x, size.z) / 2.0f;

  std::vector<ConvexPart> parts;
  if (isRound && _boxFloor) {
    parts = BoxFloor(reach.x, reach.x + thickness, thickness);
  } else {
    parts.push_back({isRound ? ConvexPart::Form::Cylinder : ConvexPart::Form::Box,
                     {2 * (reach.x + thickness), thickness, 2 * (reach.y + thickness)},
                     {.position = {0, -thickness / 2, 0}}});
  }
  for (int side = 0; side < sides; ++side) {
    const float ahead = reach[1 - side % 2];
    const float across = reach[side % 2] * std::max(_flare, 1.0f) + thickness;
    ConvexPart wall = Wall(ahead, ahead * _flare, size.y, 2 * across * std::tan(kPi / sides), thickness);
    wall.pose = Pose{.rotation = AngleAxis(360.0f * side / sides, kUp)} * wall.pose;
    parts.push_back(wall);
  }
  return parts;
}

std::vector<ConvexPart> ContainerCollider::BoxFloor(float inner, float outer, float thickness) {
  // The square's corners touch the outer circle. Each slab fills the segment between a side of the square and
  // the inner circle, and its outer corners touch the outer circle too. When the wall is thinner than a
  // seventh of the radius, that leaves a slit between slab and wall, which widens as the wall thins: a tenth
  // of the radius for a wall of a tenth.
  const float square = std::min(outer / std::sqrt(2.0f), inner);
  std::vector<ConvexPart> parts{
      {ConvexPart::Form::Box, {2 * square, thickness, 2 * square}, {.position = {0, -thickness / 2, 0}}}};
  if (square == inner) return parts;

  const float halfWidth = std::sqrt(inner * inner - square * square);
  const float far = std::sqrt(outer * outer - halfWidth * halfWidth);
  for (int side = 0; side < 4; ++side) {
    const Pose slab{{(square + far) / 2, -thickness / 2, 0}};
    parts.push_back({ConvexPart::Form::Box,
                     {far - square, thickness, 2 * halfWidth},
                     Pose{.rotation = AngleAxis(90.0f * side, kUp)} * slab});
  }
  return parts;
}

}  // namespace gc
