#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace gc {

/// A position and a rotation.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 operator*(Vec3 point) const { return position + rotation * point; }
  Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
  Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
  Pose Towards(const Pose& other, float t) const {
    return {Lerp(position, other.position, t), Slerp(rotation, other.rotation, t)};
  }

  /// The default allows for rounding, as after a change of parent.
  bool IsNear(const Pose& other, float tolerance = 1e-5f) const;
  bool operator==(const Pose&) const = default;
};

/// One convex piece of a collider, with all scaling applied.
struct ConvexPart {
  /// Capsules and cylinders stand along y.
  enum class Form { Box, Sphere, Capsule, Cylinder, Hull };

  Form form = Form::Box;
  Vec3 size;  ///< Of the box around it.
  Pose pose;  ///< Of that box's middle.
  std::vector<Vec3> hull;

  /// The box around it when its collider stands at `frame`.
  Bounds BoundsAt(const Pose& frame) const;
};

}  // namespace gc
