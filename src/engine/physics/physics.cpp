/*
 * Answers casts and box overlaps by testing the present colliders one by one, with no search tree
 * in between. Asking the world for them brings their poses and shapes up to date, so a query made
 * right after an object has moved finds it in its new place. Nothing is kept from one query to the
 * next.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet/shape.h"
#include "engine/physics/physics_world.h"

namespace gc {
namespace {

/// Metres. A box in a query is at least this thick.
constexpr float kThinnestBox = 1e-4f;

Ray Checked(const Ray& ray) {
  // Unit length makes `distance` count in world units, however long the caller's direction is: (0,
  // 0, 5) becomes (0, 0, 1).
  const Vec3 direction = Normalized(ray.direction);
  if (!IsFinite(ray.origin + direction) || direction == Vec3())
    Fail("a cast needs a finite origin and a direction");
  return {ray.origin, direction};
}

Shape BoxShape(Vec3 halfExtents) {
  if (!IsFinite(halfExtents)) Fail("a box needs a finite size");
  // Negative extents count as positive and flat ones gain some thickness: (1, 0, -2) becomes a box
  // of 2 by 0.0001 by 4.
  return Shape({{ConvexPart::Form::Box, glm::max(glm::abs(halfExtents) * 2.0f, kThinnestBox)}});
}

template <class Cast>
std::vector<RaycastHit> CastAll(LayerMask layers, const Cast& cast) {
  std::vector<RaycastHit> hits;
  for (const PlacedCollider* collider : PhysicsWorld::Get().Colliders()) {
    if (!layers.Contains(collider->GetLayer())) continue;
    if (std::optional<RaycastHit> hit = cast(*collider->GetShape(), collider->Frame())) {
      hit->collider = collider->Source();
      hits.push_back(*hit);
    }
  }
  // The colliders come in order of id, and a stable sort keeps that order among equal distances,
  // such as several hits at 0.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

}  // namespace

SceneObject& RaycastHit::Object() const {
  const Ref<RigidBody> body = collider->Body();
  return body ? body->Object() : collider->Object();
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers) {
  // Costs as much as `RaycastAll`, since the nearest is known only once all are tested.
  const std::vector<RaycastHit> hits = RaycastAll(ray, distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, LayerMask layers) {
  const Ray checked = Checked(ray);
  return CastAll(
      layers, [&](const Shape& shape, const Pose& frame) { return shape.Raycast(frame, checked, distance); });
}

std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, float distance,
                                   LayerMask layers) {
  const Ray checked = Checked(ray);
  const Shape box = BoxShape(halfExtents);
  return CastAll(layers, [&](const Shape& shape, const Pose& frame) {
    return shape.Sweep(frame, box, {checked.origin, rotation}, checked.direction, distance);
  });
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
  const Shape box = BoxShape(halfExtents);
  const Pose frame{center, rotation};
  const Bounds bounds = box.BoundsAt(frame);

  std::vector<Ref<Collider>> found;
  for (const PlacedCollider* collider : PhysicsWorld::Get().Colliders()) {
    // The exact test comes last, so it runs only where layer and surrounding boxes already match.
    if (layers.Contains(collider->GetLayer()) && bounds.Intersects(collider->WorldBounds()) &&
        box.Overlaps(frame, *collider->GetShape(), collider->Frame())) {
      found.emplace_back(collider->Source());
    }
  }
  return found;
}

}  // namespace Physics
}  // namespace gc
