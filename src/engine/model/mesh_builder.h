#pragma once

#include <span>
#include <string>

#include "engine/model/recipe.h"
#include "engine/render/mesh_data.h"

namespace gc::model {

/// One section for each material slot, `slots` first, and one blend shape, in alphabetical order, for each
/// name under a `morph`. A `detail` below 1 builds it coarser: it multiplies the sides of every circle, those
/// that the recipe gives as well, and builds each part's `coarse` stand-in in its place.
MeshData BuildMesh(const Part& root, float detail = 1, std::span<const std::string> slots = {});

}  // namespace gc::model
