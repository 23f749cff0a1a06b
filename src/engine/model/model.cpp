#include "engine/model/model.h"

#include "engine/model/mesh_builder.h"

namespace gc {

GC_ASSET(Model);

std::shared_ptr<Model> Model::FromNode(const Node& node) { return std::make_shared<Model>(node); }

Model::Model(Node recipe) : _recipe(std::move(recipe)) { model::ReadPart(_recipe); }

const MeshData& Model::Mesh() const {
  if (!_mesh) _mesh = model::BuildMesh(model::ReadPart(_recipe));
  return *_mesh;
}

}  // namespace gc
