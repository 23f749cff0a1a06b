/*
 * Holds a set of rigid bodies frozen until an explosion sets them loose. `Initialize` freezes them
 * and puts them to sleep, and the `Explode` overload with a source thaws them before it applies
 * the blast. Each public operation on the bodies first drops destroyed ones, since the loops
 * dereference every entry.
 */
#include "toolbox/voxel/rigidbody_exploder.h"

namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours {
namespace {

constexpr float kMaxAngularVelocity = 5;
constexpr std::string_view kLayers[] = {"Voxel", "Voxel2", "Voxel3"};

void SetFrozen(RigidBody& body, bool isFrozen) {
  const Axes axes = isFrozen ? Axes::XYZ : Axes::None;
  body.SetConstraints(axes, axes);
  body.SetKinematic(isFrozen);
  body.SetUseGravity(!isFrozen);
}

}  // namespace

GC_COMPONENT(RigidbodyExploder);

void RigidbodyExploder::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("upwardsModifier", _upwardsModifier);
  fields.Add("explosionRadius", _explosionRadius);
  fields.Add("explosionForce", _explosionForce);
  fields.Add("explosionDamping", _explosionDamping);
  fields.Add("rigidbodies", _rigidbodies);
}

void RigidbodyExploder::Initialize(std::vector<Ref<RigidBody>> bodies) {
  _rigidbodies = std::move(bodies);
  ForgetDestroyed();
  for (const Ref<RigidBody>& body : _rigidbodies) {
    body->SetMaxAngularVelocity(kMaxAngularVelocity);
    SetFrozen(*body, true);
    body->Sleep();
  }
}

// Leaves the frozen state as it is. Bodies fresh from `Initialize` are thawed only by the overload
// that takes a source.
void RigidbodyExploder::Explode(Vec3 explosionPosition) {
  ForgetDestroyed();
  for (const Ref<RigidBody>& body : _rigidbodies) {
    body->AddExplosionImpulse(_explosionForce, explosionPosition, _explosionRadius, _upwardsModifier);
  }
}

void RigidbodyExploder::Explode(Vec3 explosionPosition, const RigidBody& explosionSource) {
  ForgetDestroyed();
  // The source's velocity is scaled by the damping, so 0 passes on none of it and 1 passes it on
  // in full.
  const Vec3 impulse = explosionSource.Velocity() * _explosionDamping;
  for (const Ref<RigidBody>& body : _rigidbodies) {
    SetFrozen(*body, false);
    body->AddImpulse(impulse);
  }
  Explode(explosionPosition);
}

void RigidbodyExploder::DistributeVoxelsToLayers() {
  ForgetDestroyed();
  for (std::size_t i = 0; i < _rigidbodies.size(); ++i) {
    // Layers are dealt out in turn: bodies 0, 1 and 2 get `Voxel`, `Voxel2` and `Voxel3`, and body
    // 3 gets `Voxel` again.
    _rigidbodies[i]->Object().SetLayer(Layer::Named(kLayers[i % std::size(kLayers)]));
  }
}

}  // namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours
