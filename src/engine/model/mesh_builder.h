#pragma once

#include "engine/model/recipe.h"
#include "engine/render/mesh_data.h"

namespace gc::model {

/// One section for each material slot, and one blend shape, in alphabetical order, for each name under a
/// `morph`.
MeshData BuildMesh(const Part& root);

}  // namespace gc::model
