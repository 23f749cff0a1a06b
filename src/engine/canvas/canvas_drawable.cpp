/*
 * Draws an element in two steps: the subclass builds triangles in the element's own space, then
 * PaintWith moves them into the world, applies the look and hands them to the painter.
 */
#include "engine/canvas/canvas_drawable.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_rect.h"

namespace gc {

void CanvasMesh::AddQuad(const std::array<FlatVertex, 4>& corners) {
  // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way as the quad.
  for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
}

void CanvasMesh::AddRect(Rect area, Rect uv, Color color) {
  const std::array<Vec2, 4> places = CornersOf(area);
  const std::array<Vec2, 4> uvs = CornersOf(uv);
  const auto corner = [&](int i) { return FlatVertex{{places[i], 0}, uvs[i], color}; };
  AddQuad({corner(0), corner(1), corner(2), corner(3)});
}

std::array<Vec2, 4> CornersOf(Rect rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

void CanvasDrawable::Describe(Fields& fields) {
  FlatDrawable::Describe(fields);
  fields.Add("color", _color);
  fields.Add("blocks", _blocks);
  fields.Add("order", _order);
}

Rect CanvasDrawable::Area() const { return AreaOf(Object()); }

Bounds CanvasDrawable::DrawnBounds() const {
  const Rect area = DrawnArea();
  return Bounds{{area.min, 0}, {area.max, 0}}.Transformed(Object().Matrix());
}

Bounds CanvasDrawable::WorldBounds() const {
  // Empty on a world canvas, because that canvas paints its elements itself.
  return Object().GetInParents<WorldCanvas>() ? Bounds() : DrawnBounds();
}

void CanvasDrawable::PaintWith(Painter& painter, const CanvasLook& look) const {
  const Vec2 scale = glm::abs(Vec2(Object().WorldScale()));
  if (_color.a * look.alpha <= 0 || scale.x * scale.y == 0) return;

  CanvasMesh mesh;
  // The larger axis sets the detail: at 100 pixels per unit and a scale of 2 by 1, Build is told
  // 200, so neither axis comes out too coarse.
  Build(mesh, painter.PixelsPerUnit(Object().Position()) * std::max(scale.x, scale.y));
  if (mesh.vertices.empty()) return;

  for (FlatVertex& vertex : mesh.vertices) {
    vertex.position = Object().TransformPoint(vertex.position);
    vertex.color = look.Apply(vertex.color);
  }
  painter.Triangles(mesh.vertices, mesh.style);
}

}  // namespace gc
