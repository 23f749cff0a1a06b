#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/occlusion.h"
#include "engine/render/gpu/target.h"

namespace gc::gpu {

/// The part of the world that gets shadows: a box along the light's axes round the surfaces that the camera
/// really sees. So shadows are as fine for a crumb on a table as for a whole room, with nothing to tune.
class ShadowRegion {
 public:
  /// Says whether the region has changed. It looks again only when the view or the light has moved enough, or
  /// when `sceneChanged`. What `occlusion` hides is not looked at.
  bool Update(std::span<const MeshDraw> draws, const View& view, const Occlusion& occlusion,
              Vec3 lightDirection, bool sceneChanged);

  bool IsEmpty() const { return _box.IsEmpty(); }
  /// From the light's space to the world's.
  Quat Rotation() const { return _rotation; }
  /// In the light's space.
  const Bounds& Box() const { return _box; }

 private:
  bool HasDrifted(const View& view) const;
  void Probe(std::span<const MeshDraw> draws, const View& view, const Occlusion& occlusion);

  struct Sample {
    Vec3 world;
    Vec3 viewport;
  };

  Target _probe{Target::Colors::Floats, Target::Depth::Yes};
  std::vector<Sample> _samples;
  Mat4 _lastView;
  Mat4 _probedView;
  Quat _rotation;
  Bounds _box;
};

}  // namespace gc::gpu
