#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"

namespace gc {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;

  /// The object of the collider's body, or the collider's own when it has none.
  SceneObject& Object() const;
};

/// Questions about the colliders, as their objects stand at this moment. Triggers are found too.
namespace Physics {

constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A ray does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kInfinity,
                                  LayerMask layers = LayerMask::Everything());
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kInfinity,
                                   LayerMask layers = LayerMask::Everything());

/// Slides a box along a ray through its middle. One hit for each collider, the nearest first; what the box
/// overlaps from the start is hit at distance 0.
std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, float distance,
                                   LayerMask layers = LayerMask::Everything());

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                      LayerMask layers = LayerMask::Everything());

}  // namespace Physics
}  // namespace gc
