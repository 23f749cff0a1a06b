/*
 * Keeps a `RigidBody` and its object in step with the Bullet body that stands for them. Before a
 * step, `Pull` hands over what code has changed and `WakeIfCarried` wakes a body that code moved;
 * after it, `Push` returns velocity and sleep, and `PlaceObject` moves the object. `_placed` links
 * them: `Pull` compares it with the object to detect a move by code, and `Push` empties it while
 * the object lags behind. Rest is judged here by distance, not by Bullet's speed thresholds.
 */
#include "engine/physics/bullet/dynamic_body.h"

#include "engine/core/error.h"
#include "engine/physics/bullet/shape.h"
#include "engine/physics/bullet/units.h"

namespace gc {
namespace {

/// Metres that a body, or its rim, may stray while it counts as lying still. Speed would be no guide: pieces
/// in a pile tremble without getting anywhere.
constexpr float kRestingPlay = 0.003f;
/// The solver leaves a pile creeping for ever. So a body that has lain still for this many seconds is held in
/// place, until it would move further than `kCreep` metres in a step.
constexpr float kRestBeforeHold = 0.1f;
constexpr float kCreep = 0.001f;
constexpr float kTopSpeed = 60;
/// A body that has fallen this far is lost, and sleeps.
constexpr float kAbyss = -500;
/// Metres by which a collider may shift within its body before the body is made anew.
constexpr float kMemberTolerance = 5e-4f;
/// The size of a body without a solid collider.
constexpr float kBareSize = 0.1f;

Pose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

/// 1 for each axis that is not among `frozen`.
btVector3 FreeAxes(Axes frozen) {
  const auto isFree = [&](Axes axis) { return (static_cast<int>(frozen) & static_cast<int>(axis)) == 0; };
  return ToBullet(Vec3(isFree(Axes::X), isFree(Axes::Y), isFree(Axes::Z)));
}

/// Bullet's damping is the share that is lost in a whole second.
float Damping(float drag) { return 1 - std::exp(-drag); }

btVector3 Limited(const btVector3& v, float limit) {
  return v.length2() > limit * limit ? v * (limit / v.length()) : v;
}

}  // namespace

DynamicBody::DynamicBody(Simulation& simulation, RigidBody& body, Colliders colliders,
                         const std::optional<Pose>& stepped)
    : _body(body),
      _solid(simulation, SettingsFor(body, colliders), PoseOf(body.Object())),
      _placed(stepped.value_or(PoseOf(body.Object()))) {
  TakeMeasures(colliders);
  btRigidBody& solid = _solid.Body();
  solid.setRestitution(body._bounciness);
  solid.setDamping(Damping(body._drag), Damping(body._angularDrag));
  // No speed reaches these thresholds, so Bullet's deactivation time runs on whatever the body
  // does, until `activate` sets it back. `WatchForRest` relies on that.
  solid.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

bool DynamicBody::Reshape(Colliders colliders) {
  Solid::Settings settings = SettingsFor(_body, colliders);
  const Solid::Settings& now = _solid.GetSettings();
  // The ids are listed once per convex part, so a collider whose number of parts has changed
  // counts as another too.
  if (colliders.empty() || settings.colliderIds != now.colliderIds || settings.layer != now.layer ||
      settings.friction != now.friction || settings.mass != now.mass) {
    return false;
  }

  _solid.Reshape(std::move(settings.shape), PoseOf(_body.Object()));
  TakeMeasures(colliders);
  _solid.Body().activate();
  return true;
}

void DynamicBody::TakeMeasures(Colliders colliders) {
  const Pose toBody = PoseOf(_body.Object()).Inverted();
  _members.clear();
  for (const PlacedCollider* collider : colliders) {
    _members.push_back({collider->GetShape(), toBody * collider->Frame()});
  }

  const Shape& shape = *_solid.GetSettings().shape;
  const Vec3 extents = shape.BoundsAt(shape.CenterOfMass().Inverted()).Extents();
  // Extents are half sizes: (0.3, 0.4, 1.2) gives a `_radius` of 1.3 metres and a swept sphere of
  // 0.15 metres, half the smallest.
  _radius = Length(extents);
  _solid.Body().setCcdSweptSphereRadius(std::min({extents.x, extents.y, extents.z}) * kUnitsPerMetre / 2);
}

Solid::Settings DynamicBody::SettingsFor(const RigidBody& body, Colliders colliders) {
  Solid::Settings settings{.mass = body._mass};
  std::vector<ConvexPart> parts;
  const Pose toBody = PoseOf(body.Object()).Inverted();
  for (const PlacedCollider* collider : colliders) {
    for (ConvexPart part : collider->GetShape()->Parts()) {
      part.pose = toBody * collider->Frame() * part.pose;
      parts.push_back(std::move(part));
      settings.colliderIds.push_back(collider->Id());
    }
  }

  if (colliders.empty()) {
    parts.push_back({ConvexPart::Form::Sphere, Vec3(kBareSize)});
  } else {
    // The body has one layer and one friction, so the first collider speaks for all.
    settings.layer = colliders.front()->GetLayer();
    settings.friction = colliders.front()->Source().Friction();
  }
  settings.shape = std::make_shared<Shape>(std::move(parts));
  return settings;
}

bool DynamicBody::Fits(Colliders colliders) const {
  if (!colliders.empty() && colliders.front()->GetLayer() != _solid.GetSettings().layer) return false;

  const Pose toBody = PoseOf(_body.Object()).Inverted();
  // Order counts, and shapes are compared as pointers, so an equal shape built anew does not fit.
  return std::ranges::equal(colliders, _members, [&](const PlacedCollider* collider, const Member& member) {
    return collider->GetShape() == member.shape &&
           (toBody * collider->Frame()).IsNear(member.pose, kMemberTolerance);
  });
}

std::optional<Carry> DynamicBody::Pull() {
  btRigidBody& solid = _solid.Body();
  if (_body._isSleeping && !_wasSleeping) solid.setActivationState(ISLAND_SLEEPING);
  if (!_body._isSleeping && _wasSleeping) solid.activate();
  // Skipped only for a body that was asleep and still is. One that code has just put to sleep or
  // woken takes its settings.
  if (!_body._isSleeping || !_wasSleeping) PullSettings();
  _isSimulated = !_body._isSleeping;

  const Carry carry{Placed(), PoseOf(_body.Object())};
  _placed = carry.to;
  if (carry.to.IsNear(carry.from)) return {};

  _carried = carry.from;
  _solid.Place(carry.to);
  // True when only the position changed. A turn cannot be told as one shift, so none is set for
  // it.
  if (Pose{carry.to.position, carry.from.rotation}.IsNear(carry.to)) {
    _solid.SetShift(carry.to.position - carry.from.position);
  }
  return carry;
}

void DynamicBody::WakeIfCarried() {
  const std::optional<Pose> from = std::exchange(_carried, std::nullopt);
  if (!from) return;

  if (!IsAwake()) _solid.WakeNeighbours(*from);
  // A rider's resting place moves with it, or the ride would count as movement and `WatchForRest`
  // would wake it.
  if (const std::optional<Vec3>& shift = _solid.Shift(); _solid.IsRiding() && shift) {
    _restingPlace.position += *shift;
  } else {
    _solid.Body().activate();
  }
}

void DynamicBody::PullSettings() {
  btRigidBody& solid = _solid.Body();
  solid.setLinearFactor(FreeAxes(_body._freezePosition));
  solid.setAngularFactor(FreeAxes(_body._freezeRotation));
  solid.setGravity(ToUnits(_body._useGravity ? Physics::kGravity : Vec3()));
  // The factors set above are 0 on frozen axes, so velocity that code gave along them is dropped.
  solid.setLinearVelocity(ToUnits(_body._velocity) * solid.getLinearFactor());
  solid.setAngularVelocity(ToBullet(_body._angularVelocity) * solid.getAngularFactor());
  // Four radii are the body's thickness.
  const bool isSwept = _body._collisionDetection == RigidBody::Detection::Continuous;
  // Bullet sweeps a body only in steps that take it further than this threshold, and 0 turns
  // sweeping off.
  solid.setCcdMotionThreshold(isSwept ? 4 * solid.getCcdSweptSphereRadius() : 0);
  LimitSpeed();
}

void DynamicBody::LimitSpeed() {
  btRigidBody& solid = _solid.Body();
  solid.setLinearVelocity(Limited(solid.getLinearVelocity(), kTopSpeed * kUnitsPerMetre));
  solid.setAngularVelocity(Limited(solid.getAngularVelocity(), _body._maxAngularVelocity));
}

void DynamicBody::Push() {
  btRigidBody& solid = _solid.Body();
  // A body that slept through the step keeps `_placed`, so `PlaceObject` finds nothing to do.
  // `WatchForRest` reads `_placed` and must come before the reset.
  if (_isSimulated || IsAwake()) {
    WatchForRest();
    _placed.reset();
  }
  // Comes after `WatchForRest`, whose `activate` would undo the sleep.
  if (solid.getWorldTransform().getOrigin().y() < kAbyss * kUnitsPerMetre)
    solid.setActivationState(ISLAND_SLEEPING);

  _body._velocity = ToMetres(solid.getLinearVelocity());
  _body._angularVelocity = FromBullet(solid.getAngularVelocity());
  // Both flags take the same value, so that at the next `Pull` a difference can only come from
  // code.
  _body._isSleeping = _wasSleeping = !IsAwake();
}

void DynamicBody::WatchForRest() {
  btRigidBody& solid = _solid.Body();
  const Pose now = _solid.Frame();
  // Adds the turn as the way of the rim: 0.01 radians at a `_radius` of 0.2 is 0.002 metres, still
  // at rest.
  const auto wayFrom = [&](const Pose& pose) {
    return Distance(now.position, pose.position) + Radians(Angle(now.rotation, pose.rotation)) * _radius;
  };

  // The body goes back to its pose from before the step, so tiny moves cannot add up.
  if (solid.getDeactivationTime() > kRestBeforeHold && wayFrom(Placed()) < kCreep) {
    _solid.Place(Placed());
  } else if (wayFrom(_restingPlace) > kRestingPlay) {
    _restingPlace = now;
    solid.activate();
  }
}

const Pose& DynamicBody::Placed() const {
  if (!_placed) Fail("a body's object was read while the simulation was ahead of it");
  return *_placed;
}

bool DynamicBody::PlaceObject() {
  SceneObject& object = _body.Object();
  if (_placed == PoseOf(object)) return false;

  const Pose frame = _solid.Frame();
  object.SetPosition(frame.position);
  object.SetRotation(frame.rotation);
  // Read back, not copied from `frame`: the exact comparison above would otherwise fail on any
  // rounding in the object.
  _placed = PoseOf(object);
  return true;
}

}  // namespace gc
