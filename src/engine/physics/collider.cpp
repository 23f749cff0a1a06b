/*
 * Turns the fields of collider components into convex parts, placed relative to their object's
 * position and rotation. `Parts` asks the subclass for pieces at a positive scale, drops those too
 * small to simulate, and then applies the centre and the mirroring of negative scales. Fields are
 * checked after they are read, and the setters check as well and raise the shape version. A
 * collider is in the physics world only between `OnEnable` and `OnDisable`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace gc {
namespace {

/// Metres. What is smaller than this is left out of the simulation.
constexpr float kSmallestPart = 1e-4f;

float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }
float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

Bounds BoundsOf(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(point);
  return bounds;
}

}  // namespace

GC_COMPONENT(BoxCollider);
GC_COMPONENT(SphereCollider);
GC_COMPONENT(CapsuleCollider);
GC_COMPONENT(CylinderCollider);
GC_COMPONENT(ConvexCollider);

void Collider::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("center", _center);
  fields.Add("isTrigger", _isTrigger);
  fields.Add("friction", _friction);
  fields.AfterRead([this] {
    // Written as a negation so that NaN fails too. The simulation takes the square root of this
    // value.
    if (!(_friction >= 0)) Fail("the friction of '{}' must not be negative", Object().Path());
    SetCenter(_center);
  });
}

void Collider::SetCenter(Vec3 center) {
  if (!IsFinite(center)) Fail("the center of '{}' must be finite", Object().Path());
  _center = center;
  ShapeChanged();
}

// The frame leaves out the scale, which `Parts` has already applied. With no parts left, the
// result is a box without size at the object's position.
Bounds Collider::WorldBounds() const {
  const Pose frame{Object().Position(), Object().Rotation()};
  Bounds bounds;
  for (const ConvexPart& part : Parts()) bounds.Include(part.BoundsAt(frame));
  return bounds.IsEmpty() ? Bounds::Around(frame.position, {}) : bounds;
}

Ref<RigidBody> Collider::Body() const { return Object().GetInParents<RigidBody>(); }

std::vector<ConvexPart> Collider::Parts() const {
  const Vec3 scale = Object().WorldScale();
  std::vector<ConvexPart> parts = MakeParts(glm::abs(scale));
  // A scale of zero on one axis is enough to drop a part.
  std::erase_if(parts, [](const ConvexPart& part) {
    return !IsFinite(part.size) || Smallest(part.size) < kSmallestPart;
  });

  // 1 or -1 on each axis, and 1 for a scale of zero. A scale of (-2, 1, 1) gives (-1, 1, 1).
  const Vec3 mirror = glm::step(0.0f, scale) * 2.0f - 1.0f;
  for (ConvexPart& part : parts) {
    // `MakeParts` has scaled the position already, so it only needs the sign; the centre still
    // needs the whole scale.
    part.pose.position = part.pose.position * mirror + _center * scale;
    Quat& turn = part.pose.rotation;
    // A mirrored turn keeps its axis component along a single mirrored axis and reverses the
    // others: mirrored in x, 30 degrees about z become -30. With two mirrored axes the product is
    // 1, and those two components flip instead.
    turn = Quat(turn.w, Vec3(turn.x, turn.y, turn.z) * mirror * (mirror.x * mirror.y * mirror.z));
    for (Vec3& point : part.hull) point *= mirror;
  }
  return parts;
}

void Collider::RequirePositive(std::string_view field, Vec3 value) const {
  if (!IsFinite(value) || Smallest(value) <= 0) {
    Fail("the {} of '{}' must be finite and above zero", field, Object().Path());
  }
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("size", _size);
  fields.AfterRead([this] { RequirePositive("size", _size); });
}

void BoxCollider::SetSize(Vec3 size) {
  RequirePositive("size", size);
  _size = size;
  ShapeChanged();
}

std::vector<ConvexPart> BoxCollider::MakeParts(Vec3 scale) const {
  return {{ConvexPart::Form::Box, _size * scale}};
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", _radius);
  fields.AfterRead([this] { RequirePositive("radius", _radius); });
}

std::vector<ConvexPart> SphereCollider::MakeParts(Vec3 scale) const {
  // The size is a diameter, equal on all axes: radius 0.5 at scale (1, 3, 2) gives 3.
  return {{ConvexPart::Form::Sphere, Vec3(2 * _radius * Largest(scale))}};
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", _radius);
  fields.Add("height", _height);
  fields.Add("axis", _axis);
  fields.AfterRead([this] {
    RequirePositive("radius", _radius);
    RequirePositive("height", _height);
  });
}

// The length lies along the part's own y, as Bullet's capsules and cylinders have it, and the
// rotation turns it to `_axis`. The larger of the two scales across keeps it round. Radius 0.5 and
// height 2 along X at scale (3, 1, 2) give a size of (2, 6, 2).
ConvexPart CapsuleCollider::Rod(Vec3 scale) const {
  const int along = static_cast<int>(_axis);
  const float width = 2 * _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 direction;
  direction[along] = 1;
  return {ConvexPart::Form::Cylinder,
          {width, _height * scale[along], width},
          {.rotation = FromToRotation(kUp, direction)}};
}

std::vector<ConvexPart> CapsuleCollider::MakeParts(Vec3 scale) const {
  ConvexPart part = Rod(scale);
  part.form = ConvexPart::Form::Capsule;
  // Never shorter than wide, or the straight middle would get a negative length. At the limit the
  // capsule is a sphere.
  part.size.y = std::max(part.size.y, part.size.x);
  return {part};
}

void ConvexCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Require("points", _points);
  // Points that all lie in one plane across an axis fail here, since their box is flat.
  fields.AfterRead([this] { RequirePositive("size", BoundsOf(_points).Size()); });
}

std::vector<ConvexPart> ConvexCollider::MakeParts(Vec3 scale) const {
  const Bounds bounds = BoundsOf(_points);
  ConvexPart part{ConvexPart::Form::Hull, bounds.Size() * scale, {.position = bounds.Center() * scale}};
  // Points are kept relative to the middle of their box, and the pose carries the offset. With x
  // from 1 to 3 and a scale of 2, the part sits at 4 and its points reach from -2 to 2.
  for (const Vec3& point : _points) part.hull.push_back((point - bounds.Center()) * scale);
  return {part};
}

}  // namespace gc
