/*
 * Shows a text at a fixed or random point and runs one sequence that moves, scales and fades it,
 * with optional particles. `OnCreate` records the label's look, and `AnimateText` sets the label
 * up afresh for each run, since the last one has changed it. `Float` reads the position and
 * rotation just set, so the label must be placed before it is called.
 */
#include "ui/toolkit/text_animator.h"

#include "engine/canvas/canvas_tween.h"
#include "engine/core/random.h"
#include "engine/tween/sequence.h"

namespace gc::JXToolbox::Packages::TextAnimator {

GC_COMPONENT(TextAnimator);

namespace {

constexpr float kOpaqueShare = 0.7f;  ///< Of the movement.
constexpr float kShortestScaling = 0.2f;
constexpr float kLongestScaling = 0.4f;
constexpr Vec3 kParticleTurn{0, 0, 90};

}  // namespace

void TextAnimator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("text", _text);
  fields.Add("lastScale", _lastScale);
  fields.Add("movement", _movement);
  fields.Add("verticalMovementDuration", _verticalMovementDuration);
  fields.Add("scaleDuration", _scaleDuration);
  fields.Add("spawnArea", _spawnArea);
  fields.Add("lookAtPoint", _lookAtPoint);
  fields.Add("particleDelay", _particleDelay);
  fields.Add("particleAnimationDuration", _particleAnimationDuration);
  fields.Add("particles", _particles);
}

void TextAnimator::AnimateText(std::string text, Color color, Vec3 endScale) {
  const Vec2 spawnPoint = DrawSpawnPoint();
  _text->SetText(std::move(text));
  _text->SetColor(color);
  _text->SetOutlineColor(_defaultOutlineColor);
  _text->SetShadowColor(_defaultShadowColor);
  _text->Object().SetLocalScale(_defaultScale);
  _text->Object().SetLocalPosition({spawnPoint, 0});
  _text->Object().SetLocalEulerAngles(RotationAt(spawnPoint));
  for (const Ref<CanvasImage>& particle : _particles) particle->SetColor(kWhite);
  SetShown(true);

  // An earlier sequence left running would go on moving the label, and would hide the new text
  // when it ended.
  _animation.Kill();
  _animation = Float(endScale).SetClock(TweenClock::Real).OnComplete(this, [this] { SetShown(false); });
}

void TextAnimator::OnCreate() {
  // The label's own hooks, which place it, may not have run yet.
  CanvasRect::FollowAnchors(_text->Object());
  _defaultColor = _text->GetColor();
  _defaultOutlineColor = _text->OutlineColor();
  _defaultShadowColor = _text->ShadowColor();
  _defaultPosition = _text->Object().LocalPosition();
  _defaultRotation = _text->Object().LocalEulerAngles();
  _defaultScale = _text->Object().LocalScale();
}

// With a duration of 1 the fade waits 0.7 seconds and takes 0.3, so it ends together with the
// movement.
float TextAnimator::FadeDelay() const { return _verticalMovementDuration * kOpaqueShare; }

Vec2 TextAnimator::DrawSpawnPoint() const {
  if (!_spawnArea) return _defaultPosition;

  const Rect area = _spawnArea->Area();
  return {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
}

Vec3 TextAnimator::RotationAt(Vec2 spawnPoint) const {
  if (!_lookAtPoint) return _defaultRotation;

  const Vec2 from = _lookAtPoint->AnchoredPosition();
  const Vec2 to = spawnPoint - from;
  // The angle is taken from the direction of the look point's own anchored position to the
  // direction from there to the spawn point. For a look point at (0, -100), a spawn at (0, 0)
  // gives 180 + 180 = 360, upright, and one at (100, -100) gives 90 + 180 = 270.
  return {0, 0, Degrees(std::atan2(from.x * to.y - from.y * to.x, Dot(from, to))) + 180};
}

Tween TextAnimator::Float(Vec3 endScale) {
  const SceneObject& label = _text->Object();
  // Rotating `kUp` makes the drift follow the text's tilt; turned by 180 degrees, it goes 150
  // down.
  const Vec3 end = label.LocalPosition() + label.LocalRotation() * kUp * _movement;
  const float scaling =
      _scaleDuration > 0 ? _scaleDuration : Random::Range(kShortestScaling, kLongestScaling);

  Sequence animation(this);
  animation.Append(Tween::LocalMove(_text, end, _verticalMovementDuration))
      .Join(Tween::Scale(_text, endScale, scaling).SetEase(Ease::OutBack))
      .Join(CanvasTween::Fade(_text, 0, _verticalMovementDuration - FadeDelay()).SetDelay(FadeDelay()));
  for (const Ref<CanvasImage>& particle : _particles) {
    const float seconds = _particleAnimationDuration;
    animation
        .Join(Tween::LocalRotate(particle, kParticleTurn, seconds, RotateMode::LocalAxisAdd)
                  .SetDelay(_particleDelay))
        .Join(CanvasTween::Fade(particle, 0, seconds).SetEase(Ease::InQuad).SetDelay(_particleDelay));
  }
  return animation;
}

void TextAnimator::SetShown(bool shown) {
  // Only the label component is switched off, while each particle's whole object is.
  _text->SetEnabled(shown);
  for (const Ref<CanvasImage>& particle : _particles) particle->Object().SetActive(shown);
}

}  // namespace gc::JXToolbox::Packages::TextAnimator
