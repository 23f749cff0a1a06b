/*
 * Splits press feedback in two: the base class follows the button's events and decides when to
 * animate, and a subclass supplies the two movements. The scale version sends both through one
 * tween, so that a release can take over from a press at any point.
 */
#pragma once

#include "engine/tween/tween.h"
#include "ui/toolkit/button_element.h"

namespace gc::JXToolbox::Behaviours::UI {

/// Shows that a button is held.
class ButtonClickAnimationBehaviour : public ComponentBase {
 public:
  void Describe(Fields& fields) override;

  Ref<Views::Elements::ButtonElement> Button() const { return _button; }

 protected:
  void OnCreate() override;
  // A press does not outlast being disabled. A flag left set would make the next `PointerExit`
  // play an up animation for it.
  void OnEnable() override { _onDown = false; }

  virtual void AnimateDown(const PointerEvent& event) = 0;
  virtual void AnimateUp(const PointerEvent& event) = 0;

 private:
  void Press(const PointerEvent& event);
  void Release(const PointerEvent& event);
  void Cancel(const PointerEvent& event);

  Ref<Views::Elements::ButtonElement> _button;
  bool _onDown = false;
};

/// Shrinks its own object while the button is held.
class ButtonClickScaleAnimationBehaviour : public ButtonClickAnimationBehaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  void AnimateDown(const PointerEvent&) override { ScaleTo(_clickDownScale, Ease::OutQuart); }
  // `OutBack` carries the scale slightly past the default before it settles, which gives the
  // release a bounce.
  void AnimateUp(const PointerEvent&) override { ScaleTo(_scaleDefault, Ease::OutBack); }

 private:
  void ScaleTo(Vec3 scale, Ease ease);

  Vec3 _scaleDefault{1};
  Vec3 _clickDownScale{0.8f};
  float _animationStepDuration = 0.3f;  ///< Seconds of real time.
  Tween _tween;
};

}  // namespace gc::JXToolbox::Behaviours::UI
