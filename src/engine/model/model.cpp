#include "engine/model/model.h"

#include "engine/model/mesh_builder.h"

namespace gc {

GC_ASSET(Model);

namespace {

constexpr float kCoarseDetail = 0.5f;
/// A coarse mesh with more of the triangles than this is not kept.
constexpr float kMostOfTheTriangles = 0.75f;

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
    _coarseMesh = model::BuildMesh(model::ReadPart(_recipe), kCoarseDetail);
    // Not worth the memory.
    if (_coarseMesh->indices.size() > Mesh().indices.size() * kMostOfTheTriangles) {
      _coarseMesh.reset();
      _isCoarseAsFine = true;
      return Mesh();
    }
  }
  return *_coarseMesh;
}

}  // namespace gc
