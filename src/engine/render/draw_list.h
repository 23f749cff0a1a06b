#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gpu/mesh.h"
#include "engine/render/material.h"

namespace gc {

/// One section of a mesh, somewhere in the world.
struct MeshDraw {
  int owner;  ///< The instance id of its component; negative for merged scenery.
  gpu::Mesh* mesh;
  int section;
  const Material* material;
  Color tint;
  Mat4 matrix;
  Bounds bounds;  ///< In the world.
  bool castsShadow;

  bool IsTransparent() const { return tint.a < 1 || material->IsTransparent(); }
  bool IsScenery() const { return owner < 0; }
  /// Names this section of this component from frame to frame.
  std::uint64_t Key() const {
    return static_cast<std::uint64_t>(owner) << 16 | static_cast<unsigned>(section);
  }
  /// Changes when its shape or its place does.
  std::uint64_t Signature() const;
};

/// What there is to draw of a tree of objects. It points into the scene, so it is good for one picture.
struct DrawList {
  explicit DrawList(const SceneObject& root) { Add(root); }

  std::vector<MeshDraw> meshes;
  std::vector<FlatDrawable*> flats;
  std::vector<ScreenLayer*> layers;
  /// Opaque rectangles, corner by corner; their normal, by the right-hand rule, points to the side they
  /// hide from.
  std::vector<std::array<Vec3, 4>> occluders;

 private:
  void Add(const SceneObject& object);
};

}  // namespace gc
