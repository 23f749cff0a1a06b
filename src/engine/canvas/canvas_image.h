#pragma once

#include "engine/canvas/canvas_drawable.h"
#include "engine/render/sprite.h"

namespace gc {

class Camera;

enum class ImageType {
  Sliced,  ///< The sprite's border, when it has one, keeps its shape while the middle stretches.
  Simple,
};

/// Where a partly filled image begins. The turning ones start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite times a colour. Without a sprite it is a plain rectangle.
class CanvasImage : public CanvasDrawable {
 public:
  void Describe(Fields& fields) override;

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  /// Whether a sprite that is not sliced keeps its shape, in the middle of the rectangle.
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  /// The size at which the widest side of the border is drawn; 0 is the sprite's own. It shrinks to fit.
  float Corner() const { return _corner; }
  void SetCorner(float corner) { _corner = corner; }

  /// The share that shows: 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Build(CanvasMesh& mesh, float pixelsPerUnit) const override;
  /// Whether it is meant to hide the world, and hides all of `area`, a rectangle in the world, when nothing
  /// above it makes it see-through.
  bool Hides(const Rect& area) const;

 private:
  // Both return the size at which the whole sprite would be, at the scale at which they drew it.
  Vec2 AddSliced(CanvasMesh& mesh, Rect area) const;
  Vec2 AddSimple(CanvasMesh& mesh, Rect area) const;
  /// Where a sprite that is not sliced is drawn in `area`.
  Rect SimpleArea(Rect area) const;

  Asset<Sprite> _sprite;
  ImageType _type = ImageType::Sliced;
  bool _preserveAspect = true;
  float _corner = 0;
  bool _hollow = false;  ///< Leaves out the middle slice, for a layer whose middle is covered anyway.
  /// Covering the screen, it spares drawing the world. Not for a loading screen: under it the world's first
  /// pictures, which compile, upload and merge what it needs, are best drawn unseen.
  bool _hidesTheWorld = false;
  FillFrom _fillFrom = FillFrom::Left;
  float _fillAmount = 1;
};

/// A texture stretched over the rectangle: its own, or what a camera draws.
class RawImage : public CanvasDrawable {
 public:
  void Describe(Fields& fields) override;

  const Asset<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }

  void Build(CanvasMesh& mesh, float pixelsPerUnit) const override;

 protected:
  void OnEnable() override { SwitchCamera(true); }
  void OnDisable() override { SwitchCamera(false); }

 private:
  void SwitchCamera(bool on) const;

  Asset<Texture> _texture;
  Ref<Camera> _camera;  ///< One with a target texture. It runs only while this image shows.
};

}  // namespace gc
