#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace gc {

/// What an element of a canvas takes over from the objects above it.
struct CanvasLook {
  float alpha = 1;
  float brightness = 1;
  bool isGreyed = false;
  bool takesPointer = true;

  Color Apply(Color color) const;
};

/// A component that changes the look of its object and of all below it.
class ICanvasModifier {
 public:
  virtual ~ICanvasModifier() = default;
  virtual void Modify(CanvasLook& look) const = 0;
};

/// Visits the working components of the canvas on `root` in the order of drawing. What is below a
/// `CanvasModel` or another canvas is theirs, and left out. `visit` must not change the tree.
void WalkCanvas(const SceneObject& root, const std::function<void(Component&, const CanvasLook&)>& visit);

}  // namespace gc
