/*
 * Tells whether the path between two points is shorter than a limit; a length equal to the limit
 * fails.
 */
#include "toolbox/ai/ai_extensions.h"

#include "foundations/extensions/vector_extensions.h"

namespace gc::JXToolbox::Packages::AI {

bool AIExtensions::InDistance(Vec3 position, Vec3 destination, NavMeshPath& path, int passableMask,
                              float distance) {
  // The search must succeed first, since an invalid path has length 0 and would pass as near.
  return NavMesh::CalculatePath(position, destination, passableMask, path) && Length(path) < distance;
}

float AIExtensions::Length(const NavMeshPath& path) {
  return path.status == NavMeshPath::Status::Invalid ? 0 : VectorExtensions::Distance(path.corners);
}

}  // namespace gc::JXToolbox::Packages::AI
