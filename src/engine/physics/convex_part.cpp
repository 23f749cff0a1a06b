/*
 * Compares poses with a tolerance and finds the axis-aligned box around a convex piece wherever
 * its collider stands.
 */
#include "engine/physics/convex_part.h"

namespace gc {

bool Pose::IsNear(const Pose& other, float tolerance) const {
  // The vector part's length is the sine of half the angle between them, so q and -q, which are
  // the same rotation, count as near.
  const Quat turn = Inverse(rotation) * other.rotation;
  return Distance(position, other.position) <= tolerance && Length(Vec3(turn.x, turn.y, turn.z)) <= tolerance;
}

Bounds ConvexPart::BoundsAt(const Pose& frame) const {
  const Pose placed = frame * pose;
  switch (form) {
    case Form::Sphere:
    case Form::Capsule: {
      // `size` holds full measures: a capsule 1 wide and 3 long that lies along x gives (2, 0, 0)
      // + 1 = (3, 1, 1).
      const Vec3 spine = placed.rotation * kUp * (size.y - size.x);
      return Bounds::Around(placed.position, glm::abs(spine) + size.x);
    }
    case Form::Hull: {
      Bounds bounds;
      for (const Vec3& point : hull) bounds.Include(placed * point);
      return bounds;
    }
    default: return Bounds::Around({}, size).Transformed(Compose(placed.position, placed.rotation, Vec3(1)));
  }
}

}  // namespace gc
