/*
 * Gathers the boxes of still colliders as triangles, bakes them on demand and keeps a list of the
 * enabled surfaces for path requests to go through.
 */
#include "engine/navmesh/nav_mesh_surface.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace gc {
namespace {

Global<std::vector<NavMeshSurface*>> enabled;

void AddBox(const Pose& pose, Vec3 size, int area, std::vector<GroundTriangle>& triangles) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const auto corner = [&](float u, float v) {
        // Multiplying u by the side mirrors one of two opposite faces, so that both wind outwards.
        // On axis 1 the normal is +y for side 1 and -y for side -1, so the baker takes only the
        // top of a level box for ground.
        Vec3 local;
        local[axis] = side;
        local[(axis + 1) % 3] = u * side;
        local[(axis + 2) % 3] = v;
        return pose * (local * size / 2.0f);
      };
      triangles.push_back({{corner(-1, -1), corner(1, -1), corner(1, 1)}, area});
      triangles.push_back({{corner(-1, -1), corner(1, 1), corner(-1, 1)}, area});
    }
  }
}

}  // namespace

GC_COMPONENT(NavMeshSurface);

const std::vector<NavMeshSurface*>& NavMeshSurface::Enabled() { return *enabled; }

void NavMeshSurface::Describe(Fields& fields) {
  Component::Describe(fields);
  _settings.Describe(fields);
}

NavMeshPath NavMeshSurface::FindPath(Vec3 from, Vec3 to, int areaMask) {
  // The first search pays for the baking. An empty result is kept as well, and later changes to
  // colliders or settings do not show until the surface is disabled and enabled again.
  if (!_mesh) _mesh = std::make_unique<BakedNavMesh>(CollectGround(), _settings);
  return _mesh->FindPath(from, to, areaMask);
}

void NavMeshSurface::OnEnable() { enabled->push_back(this); }

void NavMeshSurface::OnDisable() {
  std::erase(*enabled, this);
  _mesh.reset();
}

std::vector<GroundTriangle> NavMeshSurface::CollectGround() const {
  std::vector<GroundTriangle> triangles;
  for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
    // Bodies may move and triggers do not block, so neither belongs in a mesh that is baked once.
    if (!collider->IsEnabled() || collider->IsTrigger() || collider->Body()) continue;

    const SceneObject& object = collider->Object();
    const Ref<NavMeshArea> area = object.GetInParents<NavMeshArea>();
    for (const ConvexPart& part : collider->Parts()) {
      AddBox(Pose{object.Position(), object.Rotation()} * part.pose, part.size, area ? area->Area() : 0,
             triangles);
    }
  }
  return triangles;
}

}  // namespace gc
