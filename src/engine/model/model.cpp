#include "engine/model/model.h"

#include <algorithm>
#include <iterator>

#include "engine/core/error.h"
#include "engine/model/mesh_builder.h"

namespace gc {

GC_ASSET(Model);

namespace {

constexpr float kCoarseDetail = 0.5f;
/// A coarse mesh with more of the triangles than this is not kept.
constexpr float kMostOfTheTriangles = 0.75f;

/// Whether `coarse` can stand in for `fine`, section for section and blend shape for blend shape.
bool IsAlike(const MeshData& coarse, const MeshData& fine) {
  return coarse.sections.size() == fine.sections.size() &&
         std::ranges::equal(coarse.blendShapes, fine.blendShapes, {}, &BlendShape::name, &BlendShape::name);
}

}  // namespace

std::shared_ptr<Model> Model::FromNode(const Node& node) { return std::make_shared<Model>(node); }

Model::Model(Node recipe) : _recipe(std::move(recipe)) { model::ReadPart(_recipe); }

const MeshData& Model::Mesh() const {
  if (!_mesh) _mesh = model::BuildMesh(model::ReadPart(_recipe));
  return *_mesh;
}

const MeshData& Model::CoarseMesh() const {
  if (_recipe.IsNull() || _isCoarseAsFine) return Mesh();
  if (!_coarseMesh) {
    const MeshData& fine = Mesh();
    std::vector<std::string> slots;
    std::ranges::transform(fine.sections, std::back_inserter(slots), &MeshSection::slot);
    _coarseMesh = model::BuildMesh(model::ReadPart(_recipe), kCoarseDetail, slots);
    const bool isAlike = IsAlike(*_coarseMesh, fine);
    // A fault of the recipe that only building it finds, and that costs only speed.
    if (!isAlike) {
      Errors::Report(
          _recipe.Error("a coarse stand-in brings a slot or a blend shape of its own, so it is not used"));
    }
    // Not worth the memory.
    if (!isAlike || _coarseMesh->indices.size() > fine.indices.size() * kMostOfTheTriangles) {
      _coarseMesh.reset();
      _isCoarseAsFine = true;
      return Mesh();
    }
  }
  return *_coarseMesh;
}

}  // namespace gc
