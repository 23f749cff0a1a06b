#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours {

/// Holds a set of bodies still, and scatters them. Those that have been destroyed are passed over.
class RigidbodyExploder : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Takes the bodies and freezes them.
  void Initialize(std::vector<Ref<RigidBody>> bodies);
  /// Pushes the bodies as they are: frozen ones stay.
  void Explode(Vec3 explosionPosition);
  /// Frees the bodies first, and gives them a share of the source's velocity.
  void Explode(Vec3 explosionPosition, const RigidBody& explosionSource);

  /// Takes the bodies on and below its object.
  void SetRigidbodies() { _rigidbodies = Object().GetAllInChildren<RigidBody>(); }
  /// Deals the bodies out over the three voxel layers.
  void DistributeVoxelsToLayers();

 private:
  void ForgetDestroyed() { std::erase(_rigidbodies, Ref<RigidBody>()); }

  float _upwardsModifier = 0;
  float _explosionRadius = 0;  ///< 0: the push does not fade with distance.
  float _explosionForce = 0;   ///< An impulse.
  float _explosionDamping = 0;
  std::vector<Ref<RigidBody>> _rigidbodies;
};

}  // namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours
