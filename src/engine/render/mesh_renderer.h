#pragma once

#include <map>
#include <vector>

#include "engine/model/model.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace gc {

namespace gpu {
class Mesh;
}

/// Draws a model at its object. Each of the model's slots has a material: the one given for it, or else the
/// built-in finish that the slot is named after, or else matte.
///
/// A shared material changes everything that uses it. The others are this renderer's own copies, made on
/// first use.
class MeshRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;

  const Asset<Model>& GetModel() const { return _model; }
  void SetModel(Asset<Model> model);

  /// The model's slots, or the materials given when those are more.
  int MaterialCount() const;
  Asset<Material> SharedMaterial(int slot = 0) const;
  std::vector<Asset<Material>> SharedMaterials() const;
  Asset<Material> GetMaterial(int slot = 0);
  std::vector<Asset<Material>> GetMaterials();
  // These share what they are given.
  void SetMaterial(int slot, Asset<Material> material);
  void SetMaterials(std::vector<Asset<Material>> materials) { _materials = std::move(materials); }

  /// Multiplies the colour of every slot.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  /// Fails when the model has no blend shape of that name.
  int BlendShapeIndex(std::string_view name) const;
  /// From 0 to 100.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  /// Round the model in all its blend shapes, whatever their weights.
  Bounds WorldBounds() const;

  void AddTo(DrawList& list) override;

 private:
  const MeshData& Data() const;
  void RequireSlot(int slot) const;
  void RequireBlendShape(int index) const;
  void PlaceNamedMaterials();

  Asset<Model> _model;
  std::vector<Asset<Material>> _materials;
  std::map<std::string, Asset<Material>> _named;  ///< Only between reading and `PlaceNamedMaterials`.
  std::vector<Asset<Material>> _own;              ///< By slot, the copy that was last made for it.
  Color _tint;
  bool _castShadows = true;
  std::vector<float> _blendShapeWeights;
  std::shared_ptr<gpu::Mesh> _mesh;
  std::vector<Finish> _finishes;  ///< By slot of `_mesh`.
};

}  // namespace gc
