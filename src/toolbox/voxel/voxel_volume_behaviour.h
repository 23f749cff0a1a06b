#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "toolbox/voxel/voxel_models.h"

namespace gc::JXToolbox::Packages {
namespace Voxel::Scripts::Behaviours {

/// One cube of a volume.
class CubeBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Takes the model's place, size and material.
  void Initialize(Models::CubeModel data);
  /// True makes the cube kinematic.
  void SetPhysic(bool value) { _rigidbody->SetKinematic(value); }

  const Models::CubeModel& Data() const { return _data; }

 private:
  Ref<MeshRenderer> _renderer;
  Ref<RigidBody> _rigidbody;
  Models::CubeModel _data;
};

/// A thing built of cubes.
class VoxelVolumeBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Leaves an empty slot in `Cubes` for each of the model's, for whoever builds them.
  void Initialize(Models::VoxelVolumeModel data);
  /// True makes the cubes kinematic. Does nothing when given what it was given last (at first: false).
  void SetPhysics(bool activate);

  std::vector<Ref<CubeBehaviour>> Cubes;
  Models::VoxelVolumeModel Data;

 protected:
  void OnEnable() override { _rigidbodiesActivated = false; }

 private:
  bool _rigidbodiesActivated = false;
};

}  // namespace Voxel::Scripts::Behaviours

namespace VoxelSeperator::Behaviours {

/// Records whether a volume's physics was opened since it was enabled.
class VolumeBehaviour : public Component {
 public:
  void OpenPhysics() { _rigidbodiesActivated = true; }
  bool RigidbodiesActivated() const { return _rigidbodiesActivated; }

 protected:
  void OnEnable() override { _rigidbodiesActivated = false; }

 private:
  bool _rigidbodiesActivated = false;
};

}  // namespace VoxelSeperator::Behaviours
}  // namespace gc::JXToolbox::Packages
