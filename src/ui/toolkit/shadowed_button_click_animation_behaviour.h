#pragma once

#include "engine/canvas/canvas_image.h"
#include "ui/toolkit/button_element.h"

namespace gc::JXToolbox::Behaviours::UI {

enum class ButtonAnimationState { Idle, AnimatingDown, Down, AnimatingUp };

/// Presses a button's image down on to its shadow, and gives it another colour meanwhile. However short a
/// press is, the image goes all the way down before it comes up.
class ShadowedButtonClickAnimationBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  ButtonAnimationState State() const { return _state; }
  bool HasShadow() const { return _hasShadow; }
  /// `main` becomes its colour both at rest and pressed. The shadow keeps its own.
  void OnButtonColorSet(Color main, Color shadow);

 protected:
  void OnCreate() override;

  virtual void DownAnimation();
  virtual void UpAnimation();
  virtual void OnDown(const PointerEvent& event);
  virtual void OnUp(const PointerEvent& event);

 private:
  void AnimateTo(float depth, ButtonAnimationState arrived);
  void CatchUpWithFinger();
  void SetDepth(float depth);

  Ref<Views::Elements::ButtonElement> _button;  ///< Else the one on its object; likewise the image.
  Ref<CanvasImage> _buttonImage;
  float _movement = 12;  ///< Canvas units that the image goes down.
  Color _defaultColor;
  Color _pressedColor;
  bool _hasShadow = false;
  Ref<CanvasImage> _shadowImage;
  float _shadowMovement = 12;  ///< Canvas units that the shadow goes up, in its parent's space.

  ButtonAnimationState _state = ButtonAnimationState::Idle;
  float _depth = 0;  ///< 0 at rest, 1 when down.
  bool _isHeld = false;
};

}  // namespace gc::JXToolbox::Behaviours::UI
