#pragma once

#include "engine/render/gpu/shadow_map.h"

namespace gc::gpu {

/// Sees the screen's pixels as a world, along +z, between two depths.
View ScreenView(float nearClip = -1e5f, float farClip = 1e5f);

/// Draws what is lit: shadows, opaque things, transparent things from far to near, contact shading, smoothed
/// edges.
class WorldPass {
 public:
  /// Draws at `resolution`, and stretches the result over `output`.
  void Draw(const DrawList& list, const View& view, Color background, IVec2 resolution, Viewport output);
  /// Lays a tree of objects that stands in the screen's pixels over `output`, which it leaves bound.
  void DrawOnScreen(const SceneObject& root, Viewport output);
  /// Replaces `output` with a view that has no shadows, on a background that may be clear.
  void DrawInset(const DrawList& list, const View& view, Color background, Viewport output);

 private:
  void FindCreases(const View& view);

  ShadowMap _shadows;
  Target _scene{Target::Colors::Rgba, Target::Depth::Yes};
  Target _roughCreases{Target::Colors::Grey, Target::Depth::No};
  Target _creases{Target::Colors::Grey, Target::Depth::No};
  Target _resolved{Target::Colors::Rgba, Target::Depth::No};
  Target _overlay{Target::Colors::Rgba, Target::Depth::Yes};
  Target _inset{Target::Colors::Rgba, Target::Depth::Yes};
};

}  // namespace gc::gpu
