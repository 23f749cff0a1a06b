#pragma once

#include "engine/navmesh/nav_mesh.h"

namespace gc::JXToolbox::Packages::AI {
inline namespace Extensions {
namespace AIExtensions {

/// Whether there is a path, which is left in `path`, that is shorter than `distance`. A path that stops short
/// of a destination out of reach counts too: see its status.
bool InDistance(Vec3 position, Vec3 destination, NavMeshPath& path, int passableMask, float distance);

/// 0 for an invalid path.
float Length(const NavMeshPath& path);

}  // namespace AIExtensions
}  // namespace Extensions
}  // namespace gc::JXToolbox::Packages::AI
