#pragma once

#include "engine/math/geometry.h"
#include "engine/render/image.h"

namespace gc {

class Camera;

/// Makes pictures of the scene as it stands: the world through the main camera, then the screen layers.
/// Whoever ticks the application calls this when a picture is wanted; it needs a `GlContext`.
namespace Render {

/// Where the screen lies in a picture of that size, in its pixels from the bottom left. The rest is bars.
Rect Letterbox(IVec2 size);

/// Draws into the window's back buffer.
void ToWindow(IVec2 drawableSize);
/// Draws the same off screen, and waits until it is done.
void ToNowhere(IVec2 size);
/// A screenshot.
Image ToImage(int width, int height);
/// The world alone, through any camera and in any shape.
Image ThroughCamera(const Camera& camera, IVec2 size);

/// The work that went into the last picture.
struct Stats {
  int draws = 0;
  int triangles = 0;        ///< Of meshes, in view.
  int shadowTriangles = 0;  ///< Drawn to bring the shadows up to date.
};
Stats LastStats();

}  // namespace Render
}  // namespace gc
