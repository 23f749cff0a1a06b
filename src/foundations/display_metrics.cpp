/*
 * Derives the display's physical size and shape from the metrics that the platform reports, with
 * zero standing for a ratio that cannot be worked out.
 */
#include "foundations/display_metrics.h"

#include "engine/core/screen.h"
#include "foundations/extensions/math_extensions.h"
#include "platform/platform.h"

namespace gc::JXToolbox::DisplayMetrics {
namespace {

float RatioOrZero(float dividend, float divisor) { return divisor > 0 ? dividend / divisor : 0; }

}  // namespace

const DisplayInfo& Metrics() { return Platform::GetDevice().Info().display; }

Vec2 PhysicalScreenSize() {
  // A width of 1080 pixels at 400 dots per inch makes 2.7 inches.
  const DisplayInfo& display = Metrics();
  return {MathExtensions::InchesToCM(RatioOrZero(display.widthPixels, display.xDpi)),
          MathExtensions::InchesToCM(RatioOrZero(display.heightPixels, display.yDpi))};
}

float AspectRatio() {
  // Without metrics the first ratio is 0, so the screen's own wins.
  return std::max(RatioOrZero(Metrics().widthPixels, Metrics().heightPixels), Screen::Aspect());
}

}  // namespace gc::JXToolbox::DisplayMetrics
