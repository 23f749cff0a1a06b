#include "toolbox/voxel/voxel_models.h"

namespace gc {

void FieldCodec<Color32>::Read(const Node& node, Color32& value, const FieldContext& context) {
  value = Color32::From(ReadAs<Color>(node, context));
}

Node FieldCodec<Color32>::Write(const Color32& value, const FieldContext& context) {
  return WriteValue(value.ToColor(), context);
}

namespace JXToolbox::Packages::Voxel::Scripts::Models {

GC_ASSET(VoxelVolumeSModel);
GC_ASSET(ColorMaterials);

void CubeModel::Describe(Fields& fields) {
  fields.Add("localPosition", LocalPosition);
  fields.Add("size", Size);
  fields.Add("material", Material);
}

void VoxelVolumeModel::Describe(Fields& fields) {
  fields.Add("localPosition", LocalPosition);
  fields.Add("rotation", Rotation);
  fields.Add("cubes", Cubes);
}

}  // namespace JXToolbox::Packages::Voxel::Scripts::Models
}  // namespace gc
