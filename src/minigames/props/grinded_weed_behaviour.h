/*
 * Wraps the renderer and rigid body of a ground piece, so that GrindingJob can dress it in its
 * bud's materials.
 */
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace gc {

/// One piece of ground weed.
class GrindedWeedBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<RigidBody> Rigidbody() const { return _rigidbody; }
  Asset<Material> SharedMaterial() const { return _renderer->SharedMaterial(); }
  // Taken by value, so a caller can pass the same list for one piece after another and keep it.
  void SetMaterials(std::vector<Asset<Material>> materials) { _renderer->SetMaterials(std::move(materials)); }
  /// The piece's own copies.
  std::vector<Asset<Material>> GetMaterials() const { return _renderer->GetMaterials(); }

 private:
  Ref<MeshRenderer> _renderer;
  Ref<RigidBody> _rigidbody;
};

}  // namespace gc
