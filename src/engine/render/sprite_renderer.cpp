/*
 * Fits a sprite into the component's size around its pivot and paints it as one quad, with a
 * texture chosen for the pixels it covers.
 */
#include "engine/render/sprite_renderer.h"

namespace gc {

GC_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
  FlatDrawable::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("color", _color);
  fields.Add("size", _size);
  fields.Add("order", _order);
}

Rect SpriteRenderer::LocalRect() const {
  // The tighter axis sets the scale: a 200 x 100 sprite in a size of 1 x 1 has room for 0.005 and
  // 0.01, so it becomes 1 x 0.5.
  const Vec2 room = _size / _sprite->Size();
  const Vec2 size = _sprite->Size() * std::min(room.x, room.y);
  return {-_sprite->Pivot() * size, (1.f - _sprite->Pivot()) * size};
}

Bounds SpriteRenderer::WorldBounds() const {
  if (!_sprite) return {};
  const Rect rect = LocalRect();
  return Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(Object().Matrix());
}

void SpriteRenderer::Paint(Painter& painter) {
  const Rect rect = LocalRect();
  const auto corner = [&](Vec2 uv) {
    return FlatVertex{Object().TransformPoint({rect.min + rect.Size() * uv, 0}), uv, _color};
  };
  const std::array quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  // Measured at the object's position, so one raster size serves the whole quad.
  const Vec2 pixels = rect.Size() * Vec2(Object().WorldScale()) * painter.PixelsPerUnit(Object().Position());
  painter.Quads(quad, {.texture = &_sprite->TextureFor(pixels)});
}

}  // namespace gc
