#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/label.h"
#include "engine/tween/tween.h"

namespace gc::JXToolbox::Packages::TextAnimator {

/// Floats a text: it appears, grows, drifts the way its top points, fades, and is hidden. It runs in real
/// time.
class TextAnimator : public Component {
 public:
  void Describe(Fields& fields) override;

  // Each replaces the text that is still floating.
  void AnimateText(std::string text) { AnimateText(std::move(text), _defaultColor); }
  void AnimateText(std::string text, Color color) { AnimateText(std::move(text), color, _lastScale); }
  void AnimateText(std::string text, Color color, Vec3 endScale);

 protected:
  void OnCreate() override;

  /// Seconds after which the text begins to fade.
  float FadeDelay() const;

 private:
  Vec2 DrawSpawnPoint() const;
  Vec3 RotationAt(Vec2 spawnPoint) const;
  Tween Float(Vec3 endScale);
  void SetShown(bool shown);

  Ref<Label> _text;
  Vec3 _lastScale{1.3f};
  float _movement = 150;  ///< In the space of the label's parent.
  float _verticalMovementDuration = 1;
  float _scaleDuration = 0;      ///< At 0, each text draws a short time of its own.
  Ref<CanvasRect> _spawnArea;    ///< Else the text starts where the label was.
  Ref<CanvasRect> _lookAtPoint;  ///< Else it keeps the label's rotation.
  float _particleDelay = 0;
  float _particleAnimationDuration = 0.5f;
  std::vector<Ref<CanvasImage>> _particles;

  Vec3 _defaultScale{1};
  Vec2 _defaultPosition;
  Vec3 _defaultRotation;
  Color _defaultColor;
  Color _defaultOutlineColor;
  Color _defaultShadowColor;
  Tween _animation;
};

}  // namespace gc::JXToolbox::Packages::TextAnimator
