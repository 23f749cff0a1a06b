/*
 * Turns a button's pointer events into a down and an up animation. `_onDown` remembers whether the
 * down animation still awaits its counterpart, so leaving the button or losing the press plays the
 * up animation once.
 */
#include "ui/toolkit/button_click_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

GC_COMPONENT(ButtonClickScaleAnimationBehaviour);

void ButtonClickAnimationBehaviour::Describe(Fields& fields) {
  ComponentBase::Describe(fields);
  fields.Require("button", _button);
}

void ButtonClickAnimationBehaviour::OnCreate() {
  ComponentBase::OnCreate();
  _button->PointerDown.Add(this, &ButtonClickAnimationBehaviour::Press);
  _button->PointerExit.Add(this, &ButtonClickAnimationBehaviour::Cancel);
  _button->PointerUp.Add(this, &ButtonClickAnimationBehaviour::Release);
  // This event carries no pointer data, so `AnimateUp` gets an empty `PointerEvent`.
  _button->PressInterrupted.Add(this, [this] { Cancel({}); });
}

void ButtonClickAnimationBehaviour::Press(const PointerEvent& event) {
  _onDown = true;
  AnimateDown(event);
}

void ButtonClickAnimationBehaviour::Release(const PointerEvent& event) {
  _onDown = false;
  AnimateUp(event);
}

void ButtonClickAnimationBehaviour::Cancel(const PointerEvent& event) {
  // A pointer that merely passes over the button has pressed nothing, and needs no up animation.
  if (_onDown) Release(event);
}

void ButtonClickScaleAnimationBehaviour::Describe(Fields& fields) {
  ButtonClickAnimationBehaviour::Describe(fields);
  fields.Add("scaleDefault", _scaleDefault);
  fields.Add("clickDownScale", _clickDownScale);
  fields.Add("animationStepDuration", _animationStepDuration);
}

void ButtonClickScaleAnimationBehaviour::ScaleTo(Vec3 scale, Ease ease) {
  // A quick release comes while the shrinking still runs; two tweens would fight over the scale.
  _tween.Kill();
  _tween = Tween::Scale(this, scale, _animationStepDuration).SetEase(ease).SetClock(TweenClock::Real);
}

}  // namespace gc::JXToolbox::Behaviours::UI
