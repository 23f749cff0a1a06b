#pragma once

#include "engine/math/color.h"

namespace gc {

class Painter;

/// Shapes in the world for a developer to look at. Each lasts for `seconds` of scaled time, and at least for
/// the frame that it was given in.
namespace DebugDraw {

/// Off at first; while off, shapes are dropped.
void SetVisible(bool visible);
bool IsVisible();

void Line(Vec3 from, Vec3 to, Color color, float seconds = 0);
void Sphere(Vec3 center, float radius, Color color, float seconds = 0);

/// The shapes that would be drawn now.
int Count();
/// For the renderer.
void Paint(Painter& painter);

}  // namespace DebugDraw
}  // namespace gc
