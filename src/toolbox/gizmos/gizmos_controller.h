#pragma once

#include "foundations/singleton_behaviour.h"
#include "toolbox/gizmos/debug_packs.h"

namespace gc::JXToolbox::Packages::GizmosHelper {

/// Keeps debug shapes, and shows them in every frame in which `DebugDraw` is visible.
class GizmosController : public SingletonBehaviour<GizmosController> {
 public:
  // Each replaces the pack of its kind that has the same key.
  void DrawLine(LineDebugPack pack);
  void DrawSphere(SphereDebugPack pack);
  void DrawPath(PathDebugPack pack);

  /// Removes one pack with that key: a line, or else a sphere, or else a path.
  void Remove(std::string_view key);

 protected:
  void OnLateUpdate() override;

 private:
  std::vector<SphereDebugPack> _spheres;
  std::vector<LineDebugPack> _lines;
  std::vector<PathDebugPack> _paths;
};

}  // namespace gc::JXToolbox::Packages::GizmosHelper
