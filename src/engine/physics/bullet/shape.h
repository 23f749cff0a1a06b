#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"

class btCollisionShape;
class btConvexShape;

namespace gc {

/// Convex parts as Bullet's shapes, and the questions that need no simulation. `frame` is always where the
/// parts' owner stands.
class Shape {
 public:
  /// `parts` is not empty.
  explicit Shape(std::vector<ConvexPart> parts);
  ~Shape();

  const std::vector<ConvexPart>& Parts() const { return _parts; }
  Bounds BoundsAt(const Pose& frame) const;

  /// All the parts as one, around the centre of mass.
  btCollisionShape& Whole() const;
  const Pose& CenterOfMass() const { return _centerOfMass; }

  bool Overlaps(const Pose& frame, const Shape& other, const Pose& otherFrame) const;

  // The hits name no collider.
  std::optional<RaycastHit> Raycast(const Pose& frame, const Ray& ray, float distance) const;
  /// `moving` has one part, and starts at `start`.
  std::optional<RaycastHit> Sweep(const Pose& frame, const Shape& moving, const Pose& start, Vec3 direction,
                                  float distance) const;

 private:
  std::vector<ConvexPart> _parts;
  std::vector<std::unique_ptr<btConvexShape>> _convexes;
  std::unique_ptr<btCollisionShape> _compound;  ///< For more than one part.
  Pose _centerOfMass;
};

}  // namespace gc
