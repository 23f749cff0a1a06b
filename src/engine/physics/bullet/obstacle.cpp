#include "engine/physics/bullet/obstacle.h"

#include "engine/physics/bullet/shape.h"
#include "engine/physics/bullet/units.h"

namespace gc {
namespace {

// A longer move in one step is a jump, which flings nothing.
constexpr float kLongestGlide = 0.5f;
constexpr float kWidestGlideDegrees = 45;
/// Metres, and about radians, within which two moves are the same.
constexpr float kSameMove = 2e-4f;

Solid::Settings SettingsFor(const PlacedCollider& collider) {
  return {collider.GetShape(), std::vector(collider.GetShape()->Parts().size(), collider.Id()),
          collider.GetLayer(), collider.Source().Friction()};
}

}  // namespace

Obstacle::Obstacle(Simulation& simulation, const PlacedCollider& collider)
    : _simulation(simulation),
      _solid(simulation, SettingsFor(collider), collider.Frame()),
      _from(collider.Frame()),
      _to(_from),
      _lastTarget(_from) {}

bool Obstacle::Fits(const PlacedCollider& collider) const {
  return _solid.GetSettings().shape == collider.GetShape() &&
         _solid.GetSettings().layer == collider.GetLayer();
}

bool Obstacle::Aim(const Pose& target, std::span<const Carry> carries) {
  _left.reset();
  if (_from == target && _to == target) return false;

  _from = _to;
  if (MustJump(target, carries)) {
    // What it carries may rest on, as long as it is only shifted, and from where it stood.
    if (_from.IsNear(_lastTarget) && Pose{target.position, _from.rotation}.IsNear(target)) {
      _solid.SetShift(target.position - _lastTarget.position);
    }
    _left = _from;
    _from = target;
    _solid.Place(_from);
  }
  _lastTarget = target;

  // Code moves objects once a frame, so a step may find no frame's worth of movement, or two. Covering only
  // the share that belongs to this step keeps the speed steady, and a load from being tossed.
  _to = _from.IsNear(target, kSameMove) ? target
                                        : _from.Towards(target, 1 / (1 + Clock::PhysicsStepFraction()));
  SetVelocity();
  return true;
}

void Obstacle::WakeNeighbours() {
  const Shape& shape = *_solid.GetSettings().shape;
  if (_left) _simulation.WakeWithin(shape.BoundsAt(*_left), _solid.Shift());
  Bounds swept = shape.BoundsAt(_from);
  swept.Include(shape.BoundsAt(_to));
  _simulation.WakeWithin(swept, _solid.Shift());
}

bool Obstacle::MustJump(const Pose& target, std::span<const Carry> carries) const {
  if (Distance(_lastTarget.position, target.position) > kLongestGlide) return true;
  if (Angle(_lastTarget.rotation, target.rotation) > kWidestGlideDegrees) return true;

  // Bodies that were moved along with it, as its children are, have arrived already.
  const Pose move = target * _lastTarget.Inverted();
  return std::ranges::any_of(
      carries, [&](const Carry& carry) { return (move * carry.from).IsNear(carry.to, kSameMove); });
}

void Obstacle::SetVelocity() {
  const Pose& center = _solid.GetSettings().shape->CenterOfMass();
  // A step's turn is small, so its quaternion holds half the angle about each axis.
  const Quat turn = _to.rotation * Inverse(_from.rotation);
  const Vec3 radians = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.0f : 2.0f);
  _solid.Body().setLinearVelocity(ToUnits(_to * center.position - _from * center.position) /
                                  Clock::kPhysicsStep);
  _solid.Body().setAngularVelocity(ToBullet(radians) / Clock::kPhysicsStep);
}

}  // namespace gc
