#pragma once

#include "engine/render/gpu/shadow_map.h"
#include "engine/render/gpu/target.h"

namespace gc::gpu {

/// The picture of the scenery, kept while the camera, the light and the scenery hold still, so that a
/// picture starts from a copy of it and draws only the rest. Where the shadow of something that moves has
/// changed, the scenery under it is drawn again.
class Backdrop {
 public:
  /// What the kept picture was drawn with.
  struct Setting {
    const View& view;
    IVec2 resolution;
    Color background;
    const Lighting& lighting;
    const ShadowLookup& shadows;
    const ShadowMap::Redrawn& shadowsRedrawn;
  };

  /// Scenery that holds still and is shaded plainly, whose picture can be kept.
  static bool Keeps(const MeshDraw& draw);

  /// Clears `target` to the background and lays over it what it keeps of `draws`, lit through `pass`; returns
  /// those that are left to draw, and leaves `target` bound. The first picture after a change keeps nothing.
  std::vector<MeshDraw> Lay(std::span<const MeshDraw> draws, const Setting& setting, MeshPass& pass,
                            const Target& target);

 private:
  std::uint64_t _setting = 0;
  bool _isDrawn = false;
  Target _picture{Target::Colors::Rgba, Target::Depth::Yes};
};

}  // namespace gc::gpu
