#pragma once

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace gc {

struct DrawList;

/// A component that shows while it is enabled. Other modules derive from `FlatDrawable` or `ScreenLayer`.
class Drawable : public Component {
 public:
  /// For the renderer.
  virtual void AddTo(DrawList& list) = 0;
};

/// Something unlit and transparent in the world: a sprite, text, particles.
class FlatDrawable : public Drawable {
 public:
  /// What it is culled by. Empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  /// Transparent things are drawn by rising order, and within one order from far to near.
  virtual int Order() const { return 0; }
  virtual void Paint(Painter& painter) = 0;

  void AddTo(DrawList& list) final;
};

/// Paints on the screen after the world. Nothing on or below its object is drawn in the world.
class ScreenLayer : public Drawable {
 public:
  /// Higher is painted later; equal orders go by the order of the tree.
  virtual int Order() const { return 0; }
  /// While this is false it is no layer, and hides nothing from the world.
  virtual bool OnScreen() const { return true; }
  /// Whether it covers the whole screen with something opaque, so that the world need not be drawn.
  virtual bool HidesTheWorld() const { return false; }
  virtual void Paint(Painter& painter) = 0;

  void AddTo(DrawList& list) final;
};

}  // namespace gc
