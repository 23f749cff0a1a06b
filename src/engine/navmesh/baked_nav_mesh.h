#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/navmesh/nav_mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace gc {

/// Metres and degrees.
struct NavMeshSettings {
  void Describe(Fields& fields);

  float agentRadius = 0.5f;
  float agentHeight = 2;
  float stepHeight = 0.4f;
  float maxSlope = 45;
  float cellSize = 0.125f;  ///< The smallest detail.
};

struct GroundTriangle {
  std::array<Vec3, 3> corners;  ///< Wound as in `MeshData`.
  int area = 0;
};

/// A navigation mesh, built by Recast and searched by Detour.
class BakedNavMesh {
 public:
  BakedNavMesh(const std::vector<GroundTriangle>& ground, const NavMeshSettings& settings);
  ~BakedNavMesh();

  NavMeshPath FindPath(Vec3 from, Vec3 to, int areaMask) const;

 private:
  Vec3 _reach;  ///< How far from a point ground is looked for.
  // Both are null when there is nowhere to walk.
  std::unique_ptr<dtNavMesh> _mesh;
  std::unique_ptr<dtNavMeshQuery> _query;
};

}  // namespace gc
