#pragma once

#include "engine/canvas/canvas_drawable.h"
#include "ui/toolkit/activation_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

/// Fades the image or label of its target.
class ActivationFadeAnimationBehaviour : public ActivationAnimationBehaviour {
 public:
  void Describe(Fields& fields) override;
  void ShowOpen() override { Drawable()->SetColor(_defaultColor); }

  /// The delay stays for later animations.
  void AnimateWithDelay(bool open, float delay);

  Color DefaultColor() const { return _defaultColor; }
  void SetDefaultColor(Color color) { _defaultColor = color; }

 protected:
  void OnActivate(Action<> endCallback) override;
  void OnDeactivate(Action<> endCallback) override { FadeTo(_fadeSmall, std::move(endCallback)); }

 private:
  Ref<CanvasDrawable> Drawable() const { return AnimationTarget().Get<CanvasDrawable>(); }
  void FadeTo(Color color, Action<> endCallback);

  Color _fadeSmall = kClear;  ///< The colour when closed.
  Color _defaultColor = kBlack;
  float _animationDuration = 0.3f;
  float _delay = 0;
};

}  // namespace gc::JXToolbox::Behaviours::UI
