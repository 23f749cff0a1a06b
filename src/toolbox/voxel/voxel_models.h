#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundations/serializable_dictionary.h"

namespace gc {

/// Written like a `Color`.
GC_DECLARE_FIELD_CODEC(Color32);

namespace JXToolbox::Packages::Voxel::Scripts::Models {

struct CubeModel {
  void Describe(Fields& fields);

  Vec3 LocalPosition;
  Vec3 Size{1};
  Asset<gc::Material> Material;
};

struct VoxelVolumeModel {
  void Describe(Fields& fields);

  Vec3 LocalPosition;
  Vec3 Rotation;
  std::vector<CubeModel> Cubes;
};

/// A volume as an asset.
struct VoxelVolumeSModel {
  static constexpr std::string_view kSuffix = ".voxels.yaml";
  void Describe(Fields& fields) { fields.Add("data", Data); }

  VoxelVolumeModel Data;
};

using ColorMaterialDictionary = SerializableDictionary<Color32, Asset<Material>>;

/// The material for the cubes of each colour.
struct ColorMaterials {
  static constexpr std::string_view kSuffix = ".color-materials.yaml";
  void Describe(Fields& fields) { fields.Add("materials", Materials); }

  ColorMaterialDictionary Materials;
};

}  // namespace JXToolbox::Packages::Voxel::Scripts::Models

namespace JXToolbox::Packages::VoxelSeperator::Models {

using Voxel::Scripts::Models::CubeModel;
using Voxel::Scripts::Models::VoxelVolumeModel;

}  // namespace JXToolbox::Packages::VoxelSeperator::Models
}  // namespace gc
