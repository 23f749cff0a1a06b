/*
 * Builds Bullet shapes from convex parts and answers overlap, ray and sweep questions about them
 * without a physics world. The constructor makes one convex for each part, at the same index, and
 * joins several of them in a compound around their centre of mass. The overlap and cast queries
 * pass the compound by and place each target convex at `frame * part.pose`. Lengths become Bullet
 * units on the way in and metres on the way out.
 */
#include "engine/physics/bullet/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/units.h"

namespace gc {
namespace {

/// Metres. A hull's margin lies outside its points.
constexpr float kHullMargin = 0.001f;
/// Metres by which a cast starts before, and ends after, the box around its target.
constexpr float kCastRunUp = 0.01f;

std::unique_ptr<btConvexShape> MakeConvex(const ConvexPart& part) {
  const btVector3 half = ToUnits(part.size / 2.0f);
  switch (part.form) {
    case ConvexPart::Form::Box: return std::make_unique<btBoxShape>(half);
    case ConvexPart::Form::Sphere: return std::make_unique<btSphereShape>(half.x());
    case ConvexPart::Form::Capsule:
      // Bullet wants the length between the centres of the round ends, not from tip to tip. A part
      // of 0.04 by 0.1 by 0.04 metres has half sizes of 0.2, 0.5 and 0.2 units: the length is 0.6,
      // and the ends add 0.2 each. A part less tall than wide would make it negative.
      return std::make_unique<btCapsuleShape>(half.x(), 2 * (half.y() - half.x()));
    case ConvexPart::Form::Cylinder: return std::make_unique<btCylinderShape>(half);
    case ConvexPart::Form::Hull: break;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // Set before the points, since `addPoint` works out the hull's box with the margin of that
  // moment.
  hull->setMargin(kHullMargin * kUnitsPerMetre);
  for (const Vec3& point : part.hull) hull->addPoint(ToUnits(point));
  return hull;
}

// Weighs each part by the box of its size, so a sphere counts like the cube around it. Volumes of
// 1 at x = 0 and 3 at x = 4 balance at 12 / 4 = 3. The total must be above zero.
Vec3 MiddleByVolume(const std::vector<ConvexPart>& parts) {
  Vec3 sum;
  float total = 0;
  for (const ConvexPart& part : parts) {
    const float volume = part.size.x * part.size.y * part.size.z;
    sum += part.pose.position * volume;
    total += volume;
  }
  return sum / total;
}

bool ConvexesOverlap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                     const btTransform& atB) {
  btGjkEpaSolver2::sResults result;
  // False means that the cores, which are the shapes without their margins, intersect or that the
  // search failed; a failure counts as apart.
  if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, atB.getOrigin() - atA.getOrigin(), result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  // A sphere's core is its centre and its margin is its radius: with radii of 0.2 and centres 0.3
  // apart, 0.3 <= 0.4 is an overlap.
  return result.distance <= a.getMargin() + b.getMargin();
}

/// The stretch of a ray, as distances, that lies in a box.
struct Stretch {
  float from = 0;
  float to = 0;

  float At(float fraction) const { return Lerp(from, to, fraction); }
};

/// Casting only along this keeps Bullet's casts, which work in fractions of the way, exact.
std::optional<Stretch> Clip(const Ray& ray, float distance, const Bounds& box, Vec3 padding) {
  Stretch stretch{0, distance};
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - padding[axis] - kCastRunUp - ray.origin[axis];
    const float high = box.max[axis] + padding[axis] + kCastRunUp - ray.origin[axis];
    const float speed = ray.direction[axis];
    // Along an axis on which the ray does not move, it is inside for its whole length or never,
    // and a division would give infinities or NaN.
    if (speed == 0) {
      if (low > 0 || high < 0) return {};
      continue;
    }
    stretch.from = std::max(stretch.from, std::min(low / speed, high / speed));
    stretch.to = std::min(stretch.to, std::max(low / speed, high / speed));
  }
  // Also empty when the box lies behind the origin or when `distance` is 0.
  return stretch.from < stretch.to ? std::optional(stretch) : std::nullopt;
}

}  // namespace

Shape::Shape(std::vector<ConvexPart> parts) : _parts(std::move(parts)), _centerOfMass(_parts.front().pose) {
  for (const ConvexPart& part : _parts) _convexes.push_back(MakeConvex(part));
  if (_parts.size() == 1) return;

  _centerOfMass = {MiddleByVolume(_parts)};
  auto compound = std::make_unique<btCompoundShape>();
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    // The compound does not own its children, so `_convexes` must outlive it. Child i is part i,
    // which is how a contact's child index leads to a collider id.
    compound->addChildShape(ToBullet(_centerOfMass.Inverted() * _parts[i].pose), _convexes[i].get());
  }
  _compound = std::move(compound);
}

// Defined here because the header only declares the Bullet types that the members delete.
Shape::~Shape() = default;

Bounds Shape::BoundsAt(const Pose& frame) const {
  Bounds bounds;
  for (const ConvexPart& part : _parts) bounds.Include(part.BoundsAt(frame));
  return bounds;
}

btCollisionShape& Shape::Whole() const { return _compound ? *_compound : *_convexes.front(); }

bool Shape::Overlaps(const Pose& frame, const Shape& other, const Pose& otherFrame) const {
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    for (std::size_t j = 0; j < other._parts.size(); ++j) {
      if (ConvexesOverlap(*_convexes[i], ToBullet(frame * _parts[i].pose), *other._convexes[j],
                          ToBullet(otherFrame * other._parts[j].pose))) {
        return true;
      }
    }
  }
  return false;
}

std::optional<RaycastHit> Shape::Raycast(const Pose& frame, const Ray& ray, float distance) const {
  std::optional<RaycastHit> nearest;
  btCollisionObject unnamed;
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    const std::optional<Stretch> stretch = Clip(ray, distance, _parts[i].BoundsAt(frame), {});
    if (!stretch) continue;

    const btTransform from = ToBullet(Pose{ray.PointAt(stretch->from)});
    const btTransform to = ToBullet(Pose{ray.PointAt(stretch->to)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &unnamed, _convexes[i].get(), ToBullet(frame * _parts[i].pose),
                                    result);
    if (!result.hasHit()) continue;

    // The fraction is of the stretch, not of the whole ray: 0.25 between 0.3 and 0.5 is 0.35.
    // Shortening `distance` keeps later parts from replacing this hit with a farther one.
    distance = stretch->At(result.m_closestHitFraction);
    nearest = {{}, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld), distance};
  }
  return nearest;
}

std::optional<RaycastHit> Shape::Sweep(const Pose& frame, const Shape& moving, const Pose& start,
                                       Vec3 direction, float distance) const {
  const Ray ray{start.position, direction};
  const std::optional<Stretch> stretch =
      Clip(ray, distance, BoundsAt(frame), moving.BoundsAt(start).Extents());
  if (!stretch) return {};
  if (Overlaps(frame, moving, start)) return RaycastHit{{}, start.position, -direction, 0};

  const btTransform from = ToBullet(Pose{ray.PointAt(stretch->from), start.rotation});
  const btTransform to = ToBullet(Pose{ray.PointAt(stretch->to), start.rotation});
  // One result and one pair of end points serve all the parts, so their fractions compare and a
  // later part counts only when it is nearer.
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject unnamed;
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    // The convex is cast straight from `start`, so the part of `moving` must have no offset or
    // turn of its own.
    btCollisionWorld::objectQuerySingle(moving._convexes.front().get(), from, to, &unnamed,
                                        _convexes[i].get(), ToBullet(frame * _parts[i].pose), result, 0);
  }
  if (!result.hasHit()) return {};
  return RaycastHit{{},
                    ToMetres(result.m_hitPointWorld),
                    FromBullet(result.m_hitNormalWorld),
                    stretch->At(result.m_closestHitFraction)};
}

}  // namespace gc
