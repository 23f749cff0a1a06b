#pragma once

#include "engine/model/recipe.h"
#include "engine/render/mesh_data.h"

namespace gc::model {

/// One section for each material slot, and one blend shape, in alphabetical order, for each name under a
/// `morph`. A `detail` below 1 builds it coarser: it multiplies the sides of every circle, those that the
/// recipe gives as well, and leaves the slots and blend shapes as they are.
MeshData BuildMesh(const Part& root, float detail = 1);

}  // namespace gc::model
