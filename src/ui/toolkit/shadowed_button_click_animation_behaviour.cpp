/*
 * Moves a button's image and its shadow between rest and pressed as the pointer goes down and up.
 * Pointer events only set `_isHeld`; `CatchUpWithFinger` compares it with `_state` and starts a
 * stroke when they differ at either end. Each stroke tweens `_depth`, which `SetDepth` turns into
 * positions and colour, and when it ends the comparison is made again.
 */
#include "ui/toolkit/shadowed_button_click_animation_behaviour.h"

#include "engine/tween/tween.h"

namespace gc::JXToolbox::Behaviours::UI {

GC_COMPONENT(ShadowedButtonClickAnimationBehaviour);

namespace {

constexpr float kStrokeSeconds = 0.06f;

void Raise(SceneObject& object, float distance) {
  object.SetLocalPosition(object.LocalPosition() + kUp * distance);
}

}  // namespace

void ShadowedButtonClickAnimationBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("button", _button);
  fields.Add("buttonImage", _buttonImage);
  fields.Add("movement", _movement);
  fields.Add("defaultColor", _defaultColor);
  fields.Add("pressedColor", _pressedColor);
  fields.Add("hasShadow", _hasShadow);
  fields.Add("shadowImage", _shadowImage);
  fields.Add("shadowMovement", _shadowMovement);
}

void ShadowedButtonClickAnimationBehaviour::OnButtonColorSet(Color main, Color /*shadow*/) {
  _defaultColor = main;
  // Equal colours make the blend in `SetDepth` give `main` at every depth, even in the middle of a
  // stroke.
  _pressedColor = main;
  _buttonImage->SetColor(main);
}

void ShadowedButtonClickAnimationBehaviour::OnCreate() {
  if (!_button) _button = Get<Views::Elements::ButtonElement>();
  if (!_buttonImage) _buttonImage = Get<CanvasImage>();
  if (!_shadowImage) Log::Info("<color=green>{} Shadow Image Null!!!</color>", Object().Name());

  _button->PointerDown.Add(this, &ShadowedButtonClickAnimationBehaviour::OnDown);
  _button->PointerUp.Add(this, &ShadowedButtonClickAnimationBehaviour::OnUp);
  // Leaving the button counts as letting go, and coming back does not press it again without a new
  // `PointerDown`.
  _button->PointerExit.Add(this, &ShadowedButtonClickAnimationBehaviour::OnUp);
  _button->PressInterrupted.Add(this, [this] { OnUp({}); });
}

void ShadowedButtonClickAnimationBehaviour::DownAnimation() {
  _state = ButtonAnimationState::AnimatingDown;
  AnimateTo(1, ButtonAnimationState::Down);
}

void ShadowedButtonClickAnimationBehaviour::UpAnimation() {
  _state = ButtonAnimationState::AnimatingUp;
  AnimateTo(0, ButtonAnimationState::Idle);
}

void ShadowedButtonClickAnimationBehaviour::OnDown(const PointerEvent&) {
  _isHeld = true;
  CatchUpWithFinger();
}

void ShadowedButtonClickAnimationBehaviour::OnUp(const PointerEvent&) {
  _isHeld = false;
  CatchUpWithFinger();
}

void ShadowedButtonClickAnimationBehaviour::AnimateTo(float depth, ButtonAnimationState arrived) {
  Tween::Value(
      this, [this] { return _depth; }, [this](float value) { SetDepth(value); }, depth, kStrokeSeconds)
      .SetClock(TweenClock::Real)
      .OnComplete(this, [this, arrived] {
        _state = arrived;
        CatchUpWithFinger();
      });
}

void ShadowedButtonClickAnimationBehaviour::CatchUpWithFinger() {
  // While a stroke runs neither test holds, so a tap released after 0.02 seconds still finishes
  // its 0.06 down before going up.
  if (_isHeld && _state == ButtonAnimationState::Idle) DownAnimation();
  if (!_isHeld && _state == ButtonAnimationState::Down) UpAnimation();
}

void ShadowedButtonClickAnimationBehaviour::SetDepth(float depth) {
  const float change = depth - std::exchange(_depth, depth);
  // Moving by the change keeps an offset that other code gives the image: from depth 0.25 to 0.5,
  // a movement of 12 lowers it by 3.
  Raise(_buttonImage->Object(), -_movement * change);
  if (_hasShadow && _shadowImage) Raise(_shadowImage->Object(), _shadowMovement * change);
  _buttonImage->SetColor(Lerp(_defaultColor, _pressedColor, depth));
}

}  // namespace gc::JXToolbox::Behaviours::UI
