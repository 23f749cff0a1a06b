/*
 * Passes path requests on to the enabled surfaces and checks what the navigation components read.
 */
#include "engine/navmesh/nav_mesh.h"

#include "engine/navmesh/nav_mesh_surface.h"

namespace gc {

GC_COMPONENT(NavMeshArea);
GC_COMPONENT(NavMeshAgent);

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) {
  if (!IsFinite(from) || !IsFinite(to)) Fail("a path needs finite ends");

  path = {};
  // Surfaces are asked in the order in which they were enabled. A Partial path ends the loop too,
  // even if a later surface could offer a Complete one.
  for (NavMeshSurface* surface : NavMeshSurface::Enabled()) {
    path = surface->FindPath(from, to, areaMask);
    if (path.status != NavMeshPath::Status::Invalid) return true;
  }
  return false;
}

void NavMeshArea::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("area", _area);
  fields.AfterRead([this] {
    // The area becomes one bit of a polygon's 16-bit flags, which sets the upper limit.
    if (_area < 0 || _area >= NavMesh::kAreaCount) Fail("an area is from 0 to {}", NavMesh::kAreaCount - 1);
  });
}

void NavMeshAgent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("areaMask", _areaMask);
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavMeshPath& path) const {
  return NavMesh::CalculatePath(Object().Position(), target, _areaMask, path);
}

}  // namespace gc
