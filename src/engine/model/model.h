#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/render/mesh_data.h"

namespace gc {

/// A mesh in main memory, made from a recipe of coloured shapes (docs/models.md) or in code.
class Model {
 public:
  static constexpr std::string_view kSuffix = ".model.yaml";
  static std::shared_ptr<Model> FromNode(const Node& node);

  /// Fails when the recipe is faulty.
  explicit Model(Node recipe);
  explicit Model(MeshData mesh) : _mesh(std::move(mesh)) {}

  /// Built on first use, so that a model which only others include costs nothing. The bounds hold the blend
  /// shapes too.
  const MeshData& Mesh() const;
  /// The same with half as many sides to each circle and each part's `coarse` stand-in in its place, for
  /// where the picture is blurred anyway: the shadows. It has the same slots and blend shapes. The mesh
  /// itself where that would save little, and for a mesh made in code.
  const MeshData& CoarseMesh() const;
  /// Nothing for a mesh made in code.
  const Node& Recipe() const { return _recipe; }

 private:
  Node _recipe;
  mutable std::optional<MeshData> _mesh;
  mutable std::optional<MeshData> _coarseMesh;
  mutable bool _isCoarseAsFine = false;
};

}  // namespace gc
