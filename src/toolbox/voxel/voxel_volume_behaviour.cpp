#include "toolbox/voxel/voxel_volume_behaviour.h"

namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours {

using VoxelSeperator::Behaviours::VolumeBehaviour;

GC_COMPONENT(CubeBehaviour);
GC_COMPONENT(VoxelVolumeBehaviour);
GC_COMPONENT(VolumeBehaviour);

void CubeBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("renderer", _renderer);
  fields.Require("rigidbody", _rigidbody);
}

void CubeBehaviour::Initialize(Models::CubeModel data) {
  _data = std::move(data);
  Object().SetLocalPosition(_data.LocalPosition);
  Object().SetLocalScale(_data.Size);
  _renderer->SetMaterial(0, _data.Material);
}

void VoxelVolumeBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("cubes", Cubes);
  fields.Add("data", Data);
}

void VoxelVolumeBehaviour::Initialize(Models::VoxelVolumeModel data) {
  Data = std::move(data);
  Cubes.assign(Data.Cubes.size(), nullptr);
}

void VoxelVolumeBehaviour::SetPhysics(bool activate) {
  if (std::exchange(_rigidbodiesActivated, activate) == activate) return;
  for (const Ref<CubeBehaviour>& cube : Cubes) {
    if (cube) cube->SetPhysic(activate);
  }
}

}  // namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours
