#pragma once

#include "engine/scene/component.h"

namespace gc {

/// On the screen's canvas: draws the meshes on and below its object, lit, at its place in the canvas's order.
/// They are measured in canvas units and seen straight along +z.
class CanvasModel final : public Component {};

}  // namespace gc
