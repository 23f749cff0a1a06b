#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace gc {

/// Shows a sprite in the world, unlit, in its object's xy plane. It reads the right way round when seen along
/// +z.
class SpriteRenderer : public FlatDrawable {
 public:
  void Describe(Fields& fields) override;

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  Bounds WorldBounds() const override;
  int Order() const override { return _order; }
  void Paint(Painter& painter) override;

 private:
  Rect LocalRect() const;

  Asset<Sprite> _sprite;
  Color _color;
  Vec2 _size{1};  ///< The sprite keeps its shape and is as large as fits into this.
  int _order = 0;
};

}  // namespace gc
