#pragma once

#include <memory>
#include <vector>

#include "engine/navmesh/baked_nav_mesh.h"

namespace gc {

/// The ground that the solid colliders without a body, on and below its object, leave to walk on. Each part
/// of a collider counts as the box around it. It is worked out when first asked for after being switched on.
class NavMeshSurface : public Component {
 public:
  static const std::vector<NavMeshSurface*>& Enabled();

  void Describe(Fields& fields) override;

  NavMeshPath FindPath(Vec3 from, Vec3 to, int areaMask);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<GroundTriangle> CollectGround() const;

  NavMeshSettings _settings;
  std::unique_ptr<BakedNavMesh> _mesh;
};

}  // namespace gc
