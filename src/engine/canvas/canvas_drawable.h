#pragma once

#include "engine/canvas/canvas_walk.h"
#include "engine/render/drawable.h"

namespace gc {

/// Triangles in an element's own space.
struct CanvasMesh {
  std::vector<FlatVertex> vertices;
  FlatStyle style;

  /// Adds the two triangles of a quad whose corners go in order round it.
  void AddQuad(const std::array<FlatVertex, 4>& corners);
  void AddRect(Rect area, Rect uv, Color color);
};

/// The corners of a rectangle, anticlockwise from its bottom left.
std::array<Vec2, 4> CornersOf(Rect rect);

/// Something coloured that fills its object's rectangle (see `AreaOf`). On no canvas, it stands in the world
/// by itself.
class CanvasDrawable : public FlatDrawable {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// Whether its rectangle keeps presses from what lies behind it, however clear it is.
  bool Blocks() const { return _blocks; }

  Rect Area() const;
  /// The box in the world around all that it draws.
  Bounds DrawnBounds() const;

  /// Adds its triangles. `pixelsPerUnit` is how large its own space shows in the picture.
  virtual void Build(CanvasMesh& mesh, float pixelsPerUnit) const = 0;
  void PaintWith(Painter& painter, const CanvasLook& look) const;
  void Paint(Painter& painter) final { PaintWith(painter, {}); }
  Bounds WorldBounds() const final;
  int Order() const final { return _order; }

 protected:
  virtual Rect DrawnArea() const { return Area(); }

 private:
  Color _color;
  bool _blocks = false;
  int _order = 0;  ///< Among the transparent things of the world; on a canvas the tree decides.
};

}  // namespace gc
