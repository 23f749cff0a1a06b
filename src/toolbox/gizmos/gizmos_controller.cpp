/*
 * Holds the packs in one list for each kind and draws them anew in every late update, so a shape
 * stays until its key is removed. Keys are unique within a list but not across lists, which is why
 * removal goes by kind.
 */
#include "toolbox/gizmos/gizmos_controller.h"

#include "engine/render/debug_draw.h"

namespace gc::JXToolbox::Packages::GizmosHelper {
namespace {

template <class Pack>
void Put(std::vector<Pack>& packs, Pack pack) {
  const auto same = std::ranges::find(packs, pack.Key, &Pack::Key);
  if (same == packs.end()) {
    packs.push_back(std::move(pack));
  } else {
    *same = std::move(pack);
  }
}

template <class Pack>
bool Erase(std::vector<Pack>& packs, std::string_view key) {
  return std::erase_if(packs, [&](const Pack& pack) { return pack.Key == key; }) > 0;
}

}  // namespace

GC_COMPONENT(GizmosController);

void GizmosController::DrawLine(LineDebugPack pack) { Put(_lines, std::move(pack)); }
void GizmosController::DrawSphere(SphereDebugPack pack) { Put(_spheres, std::move(pack)); }
void GizmosController::DrawPath(PathDebugPack pack) { Put(_paths, std::move(pack)); }

void GizmosController::Remove(std::string_view key) {
  // Stops at the first list that had the key. If a line and a sphere share it, the first call
  // takes the line and a second call the sphere.
  if (!Erase(_lines, key) && !Erase(_spheres, key)) Erase(_paths, key);
}

void GizmosController::OnLateUpdate() {
  for (const SphereDebugPack& sphere : _spheres)
    DebugDraw::Sphere(sphere.Position, sphere.Radius, sphere.Color);
  for (const LineDebugPack& line : _lines) DebugDraw::Line(line.Start, line.End, line.Color);
  for (const PathDebugPack& path : _paths) {
    for (std::size_t i = 0; i < path.Waypoints.size(); ++i) {
      DebugDraw::Sphere(path.Waypoints[i], path.Sphere.Radius, path.Sphere.Color);
      // The first waypoint has no predecessor, so 3 waypoints give 3 spheres and 2 segments.
      if (i > 0) DebugDraw::Line(path.Waypoints[i - 1], path.Waypoints[i], path.Line.Color);
    }
  }
}

}  // namespace gc::JXToolbox::Packages::GizmosHelper
