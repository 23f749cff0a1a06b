#pragma once

#include "engine/math/math.h"
#include "platform/device.h"

namespace gc::JXToolbox::DisplayMetrics {

/// Density, size in pixels and dots per inch. All zero where the platform does not tell.
const DisplayInfo& Metrics();

/// Width and height in centimetres; zero without metrics.
Vec2 PhysicalScreenSize();

/// Width over height: the larger of the display's and the game screen's.
float AspectRatio();

}  // namespace gc::JXToolbox::DisplayMetrics
