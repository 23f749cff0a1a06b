/*
 * Decides which material each slot of a model gets, and adds one entry per section of the mesh to
 * the draw list. The GPU mesh is made when the renderer is first drawn and dropped when the model
 * changes. Renderers of one model share a mesh, unless it has blend shapes: their weights are set
 * on the mesh itself, so each renderer then needs its own.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace gc {

GC_COMPONENT(MeshRenderer);

namespace {

// Weak, so that a mesh goes when the last renderer that uses it lets go.
Global<std::map<const Model*, std::weak_ptr<gpu::Mesh>>> sharedMeshes;

std::shared_ptr<gpu::Mesh> MeshOf(const Asset<Model>& model) {
  // The mesh keeps its model loaded, so no other model can come to have the address that it is found by.
  const auto make = [&] {
    // The pointers made from `keeper` point at the mesh data but own the asset handle, so the data
    // can't go before its users. The coarse mesh is asked for only when the function is called.
    const auto keeper = std::make_shared<Asset<Model>>(model);
    return std::make_shared<gpu::Mesh>(std::shared_ptr<const MeshData>(keeper, &model->Mesh()), [keeper] {
      return std::shared_ptr<const MeshData>(keeper, &(*keeper)->CoarseMesh());
    });
  };
  if (!model->Mesh().blendShapes.empty()) return make();

  std::shared_ptr<gpu::Mesh> mesh = (*sharedMeshes)[model.Get()].lock();
  if (!mesh) {
    // Clears out dead entries whenever a mesh is made, so the map doesn't grow with models long
    // gone. This also removes the empty entry that the lookup above has just made.
    std::erase_if(*sharedMeshes, [](const auto& entry) { return entry.second.expired(); });
    (*sharedMeshes)[model.Get()] = mesh = make();
  }
  return mesh;
}

// An empty or unknown slot name gives Matte.
Finish FinishOf(const MeshSection& section) {
  return ParseEnum<Finish>(section.slot).value_or(Finish::Matte);
}

template <class T>
T& Grown(std::vector<T>& list, int index) {
  // New elements are empty or zero. The reference lasts until the list next grows, and the index
  // must not be negative.
  if (index >= std::ssize(list)) list.resize(index + 1);
  return list[index];
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("model", _model);
  fields.Add("materials", _materials);
  fields.Add("slots", _named);
  fields.Add("tint", _tint);
  fields.Add("castShadows", _castShadows);
  fields.Add("blendShapeWeights", _blendShapeWeights);
  fields.AfterRead([this] {
    // Reading may have changed the model, so the next draw must fetch its mesh again.
    _mesh.reset();
    PlaceNamedMaterials();
  });
}

void MeshRenderer::PlaceNamedMaterials() {
  const std::vector<MeshSection>& sections = Data().sections;
  // Takes the names out of `_named` first, so they are placed once. When two sections share a slot
  // name, the first gets the material.
  for (const auto& [name, material] : std::exchange(_named, {})) {
    const auto section = std::ranges::find(sections, name, &MeshSection::slot);
    if (section == sections.end()) Fail("the model has no material slot '{}'", name);
    SetMaterial(static_cast<int>(section - sections.begin()), material);
  }
}

void MeshRenderer::SetModel(Asset<Model> model) {
  _model = std::move(model);
  _mesh.reset();
}

const MeshData& MeshRenderer::Data() const {
  static const MeshData kNothing;
  return _model ? _model->Mesh() : kNothing;
}

int MeshRenderer::MaterialCount() const {
  // With two sections and three given materials this is 3, though only the two sections are drawn.
  return static_cast<int>(std::max(Data().sections.size(), _materials.size()));
}

void MeshRenderer::RequireSlot(int slot) const {
  if (slot < 0 || slot >= MaterialCount()) Fail("{} has no material slot {}", DebugName(), slot);
}

Asset<Material> MeshRenderer::SharedMaterial(int slot) const {
  RequireSlot(slot);
  // An empty entry counts as not given, so setting an empty material brings the built-in one back.
  if (slot < std::ssize(_materials) && _materials[slot]) return _materials[slot];
  return Material::BuiltIn(slot < std::ssize(Data().sections) ? FinishOf(Data().sections[slot])
                                                              : Finish::Matte);
}

std::vector<Asset<Material>> MeshRenderer::SharedMaterials() const {
  std::vector<Asset<Material>> materials;
  for (int slot = 0; slot < MaterialCount(); ++slot) materials.push_back(SharedMaterial(slot));
  return materials;
}

Asset<Material> MeshRenderer::GetMaterial(int slot) {
  const Asset<Material> current = SharedMaterial(slot);
  // When the slot still shows the copy made last, that copy is returned. After `SetMaterial` has
  // put another material there, the two differ and the new one is copied in turn, which leaves the
  // shared original unchanged.
  Asset<Material>& own = Grown(_own, slot);
  if (own != current) Grown(_materials, slot) = own = current->Copy();
  return own;
}

std::vector<Asset<Material>> MeshRenderer::GetMaterials() {
  // Each call fills its slot in `_materials`, so after the loop the list is complete.
  for (int slot = 0; slot < MaterialCount(); ++slot) GetMaterial(slot);
  return _materials;
}

void MeshRenderer::SetMaterial(int slot, Asset<Material> material) {
  RequireSlot(slot);
  Grown(_materials, slot) = std::move(material);
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
  const std::vector<BlendShape>& shapes = Data().blendShapes;
  const auto shape = std::ranges::find(shapes, name, &BlendShape::name);
  if (shape == shapes.end()) Fail("{} has no blend shape '{}'", DebugName(), name);
  return static_cast<int>(shape - shapes.begin());
}

void MeshRenderer::RequireBlendShape(int index) const {
  if (index < 0 || index >= std::ssize(Data().blendShapes))
    Fail("{} has no blend shape {}", DebugName(), index);
}

float MeshRenderer::BlendShapeWeight(int index) const {
  RequireBlendShape(index);
  // The list grows only as weights are set; a shape beyond its end has weight 0.
  return index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  RequireBlendShape(index);
  Grown(_blendShapeWeights, index) = weight;
}

Bounds MeshRenderer::WorldBounds() const { return Data().bounds.Transformed(Object().Matrix()); }

void MeshRenderer::AddTo(DrawList& list) {
  const Mat4& matrix = Object().Matrix();
  // A zero determinant means that the matrix flattens the model, as a scale of 0 along one axis
  // does. Leaving here also puts off making the mesh until there is something to draw.
  if (!_model || _tint.a <= 0 || glm::determinant(glm::mat3(matrix)) == 0) return;

  if (!_mesh) {
    _mesh = MeshOf(_model);
    _finishes.clear();
    std::ranges::transform(Data().sections, std::back_inserter(_finishes), FinishOf);
  }
  _mesh->SetBlendShapeWeights(_blendShapeWeights);

  for (int slot = 0; slot < std::ssize(_finishes); ++slot) {
    const bool isGiven = slot < std::ssize(_materials) && _materials[slot];
    // The list gets bare pointers. The material is kept by `_materials` or by the built-in ones,
    // and the mesh by `_mesh`, so these must not change before the list is drawn.
    const Material* material = (isGiven ? _materials[slot] : Material::BuiltIn(_finishes[slot])).Get();
    const Bounds bounds = _mesh->BoundsOf(slot).Transformed(matrix);
    list.meshes.push_back({InstanceId(), _mesh.get(), slot, material, _tint, matrix, bounds, _castShadows});
  }
}

}  // namespace gc
