#pragma once

#include "engine/math/math.h"

/// The screen as game code sees it: a phone's, in its pixels, with the origin at the bottom left. Its width
/// never changes, whatever the window's size or the render resolution, because gestures are tuned in these
/// pixels.
namespace gc::Screen {

constexpr float kWidth = 1080;
constexpr float kMinHeight = 1920;
constexpr float kMaxHeight = 2400;

inline float Width() { return kWidth; }
float Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline float Aspect() { return Width() / Height(); }

/// Takes the shape of a window of that size, as far as a phone's shape goes.
void FitTo(Vec2 windowSize);

/// The share of the window's resolution at which the world is drawn: (0, 1].
float RenderScale();
void SetRenderScale(float scale);

}  // namespace gc::Screen
