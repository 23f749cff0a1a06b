#pragma once

#include "engine/render/drawable.h"

namespace gc {

/// Shows all that is below it on the screen, parents first and children in order.
///
/// A root canvas covers the screen and has its origin in the middle; it places itself so that the world
/// position of anything on it is that thing's screen pixel. A canvas below another only takes its part of the
/// tree out to be drawn at an order of its own.
class Canvas final : public ScreenLayer {
 public:
  /// What screens are laid out for. All of it is in view on every screen.
  static constexpr Vec2 kDesignSize{1080, 2160};

  /// Screen pixels to a canvas unit.
  static float ScaleFactor();
  /// The screen in canvas units.
  static Vec2 Size();
  /// A screen pixel in a root canvas's own space.
  static Vec2 FromScreen(Vec2 pixel);

  void Describe(Fields& fields) override;

  bool IsRoot() const;
  int Order() const override { return _order; }
  bool HidesTheWorld() const override;
  void Paint(Painter& painter) override;

 protected:
  void OnEnable() override;
  void OnUpdate() override { CoverScreen(); }

 private:
  void CoverScreen();

  int _order = 0;
  Vec2 _coveredSize;
};

/// Shows the canvas elements below it as one flat thing in the world, to be read from its -z side. It takes
/// its size from a `CanvasRect` on its object, whose scale turns canvas units into the world's.
class WorldCanvas final : public FlatDrawable {
 public:
  void Describe(Fields& fields) override;

  int Order() const override { return _order; }
  Bounds WorldBounds() const override;
  void Paint(Painter& painter) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  int _order = 0;
  bool _facesCamera = false;
};

}  // namespace gc
