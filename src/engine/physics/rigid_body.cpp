/*
 * Holds the settings and motion of a body that PhysicsWorld knows while the component is enabled.
 * Impulses and explosions end in SetVelocity, so its checks cover them too. Changes to gravity,
 * constraints, kinematic state or velocity wake a sleeping body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace gc {

GC_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("isKinematic", _isKinematic);
  fields.Add("useGravity", _useGravity);
  fields.Add("mass", _mass);
  fields.Add("drag", _drag);
  fields.Add("angularDrag", _angularDrag);
  fields.Add("bounciness", _bounciness);
  fields.Add("maxAngularVelocity", _maxAngularVelocity);
  fields.Add("freezePosition", _freezePosition);
  fields.Add("freezeRotation", _freezeRotation);
  fields.Add("collisionDetection", _collisionDetection);
  fields.AfterRead([this] {
    // Negated so that NaN fails too; AddImpulse divides by the mass.
    if (!(_mass > 0 && std::isfinite(_mass))) Fail("the mass of '{}' must be above zero", Object().Path());
    if (std::min({_drag, _angularDrag, _bounciness, _maxAngularVelocity}) < 0) {
      Fail("the body of '{}' has a negative setting", Object().Path());
    }
  });
}

void RigidBody::SetKinematic(bool isKinematic) {
  // Setting the same kind again neither stops the body nor wakes it.
  if (_isKinematic == isKinematic) return;
  _isKinematic = isKinematic;
  _velocity = _angularVelocity = {};
  WakeUp();
}

void RigidBody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  WakeUp();
}

void RigidBody::SetConstraints(Axes frozenPosition, Axes frozenRotation) {
  _freezePosition = frozenPosition;
  _freezeRotation = frozenRotation;
  WakeUp();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) Fail("the velocity of '{}' must be finite", Object().Path());
  if (_isKinematic) return;
  _velocity = velocity;
  WakeUp();
}

void RigidBody::AddExplosionImpulse(float impulse, Vec3 center, float radius, float lift) {
  const Vec3 offset = Object().Position() - center;
  // With a radius of 4, a body 1 away gets 0.75 of the impulse; from 4 on it gets none.
  const float share = radius > 0 ? 1 - Length(offset) / radius : 1;
  if (share <= 0) return;

  const Vec3 away = Normalized(offset + kUp * lift);
  // A body right at the center has no direction to go when `lift` is 0, so it goes up.
  AddImpulse((away == Vec3() ? kUp : away) * impulse * share);
}

void RigidBody::Sleep() {
  // Cleared directly, since SetVelocity would wake the body.
  _velocity = _angularVelocity = {};
  _isSleeping = true;
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(*this); }
void RigidBody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace gc
