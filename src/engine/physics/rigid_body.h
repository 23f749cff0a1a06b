#pragma once

#include "engine/scene/component.h"

namespace gc {

/// A set of the world's axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, XYZ };

/// Lets the simulation move its object (dynamic), or marks it as moved by code (kinematic). Code may move,
/// scale or re-parent either kind, or switch between them, at any time. Forces on a kinematic body are lost.
class RigidBody : public Component {
 public:
  /// Whether a body that moves further than its own size in a moment is kept from passing through things.
  enum class Detection { Discrete, Continuous };

  void Describe(Fields& fields) override;

  bool IsKinematic() const { return _isKinematic; }
  /// Making it kinematic also stops it.
  void SetKinematic(bool isKinematic);
  bool UsesGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  Detection CollisionDetection() const { return _collisionDetection; }
  void SetCollisionDetection(Detection detection) { _collisionDetection = detection; }

  Axes FrozenPosition() const { return _freezePosition; }
  Axes FrozenRotation() const { return _freezeRotation; }
  void SetConstraints(Axes frozenPosition, Axes frozenRotation);

  /// Radians a second.
  float MaxAngularVelocity() const { return _maxAngularVelocity; }
  void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = std::max(0.0f, limit); }

  Vec3 Velocity() const { return _velocity; }
  /// Fails for a value that is not finite, as do the forces.
  void SetVelocity(Vec3 velocity);

  /// Pushes for the length of one physics step.
  void AddForce(Vec3 force) { AddImpulse(force * Clock::kPhysicsStep); }
  void AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / _mass); }
  /// Pushes away from a point `lift` below `center`. The impulse fades to nothing at `radius` from `center`;
  /// with a radius of 0 it does not fade.
  void AddExplosionImpulse(float impulse, Vec3 center, float radius, float lift);

  /// A body that has come to rest sleeps, at no cost, until something disturbs it.
  bool IsSleeping() const { return _isSleeping; }
  void Sleep();
  void WakeUp() { _isSleeping = false; }

 private:
  friend class DynamicBody;

  void OnEnable() override;
  void OnDisable() override;

  bool _isKinematic = false;
  bool _useGravity = true;
  float _mass = 1;                 ///< Kilograms.
  float _drag = 0;                 ///< How fast its speed dies away: it keeps e^-drag of it each second.
  float _angularDrag = 1;          ///< The same for its spin.
  float _bounciness = 0;           ///< 0 to 1.
  float _maxAngularVelocity = 25;  ///< Radians a second.
  Axes _freezePosition = Axes::None;
  Axes _freezeRotation = Axes::None;
  Detection _collisionDetection = Detection::Continuous;

  Vec3 _velocity;
  Vec3 _angularVelocity;
  bool _isSleeping = false;
};

}  // namespace gc
