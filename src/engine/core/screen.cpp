/*
 * Keeps the height and the render scale of the game's screen in state that lasts until the
 * application ends.
 */
#include "engine/core/screen.h"

#include "engine/core/global.h"

namespace gc {
namespace {

constexpr float kLowestRenderScale = 0.05f;

struct ScreenState {
  float height = 2160;
  float renderScale = 1;
};

Global<ScreenState> state;

}  // namespace

float Screen::Height() { return state->height; }

void Screen::FitTo(Vec2 windowSize) {
  // A window without area keeps the last height; a zero width would divide by zero.
  if (windowSize.x <= 0 || windowSize.y <= 0) return;
  // A 500 x 1000 window gives 2160; a square one gives 1080, which is raised to 1920.
  state->height = Clamp(std::round(kWidth * windowSize.y / windowSize.x), kMinHeight, kMaxHeight);
}

float Screen::RenderScale() { return state->renderScale; }
void Screen::SetRenderScale(float scale) { state->renderScale = Clamp(scale, kLowestRenderScale, 1); }

}  // namespace gc
