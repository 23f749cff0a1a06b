/*
 * Fades between a closed and an open colour; both directions go through `FadeTo`, which applies
 * the shared duration and delay.
 */
#include "ui/toolkit/activation_fade_animation_behaviour.h"

#include "engine/canvas/canvas_tween.h"

namespace gc::JXToolbox::Behaviours::UI {

GC_COMPONENT(ActivationFadeAnimationBehaviour);

void ActivationFadeAnimationBehaviour::Describe(Fields& fields) {
  ActivationAnimationBehaviour::Describe(fields);
  fields.Add("fadeSmall", _fadeSmall);
  fields.Add("defaultColor", _defaultColor);
  fields.Add("animationDuration", _animationDuration);
  fields.Add("delay", _delay);
}

void ActivationFadeAnimationBehaviour::AnimateWithDelay(bool open, float delay) {
  _delay = delay;
  Animate(open);
}

void ActivationFadeAnimationBehaviour::OnActivate(Action<> endCallback) {
  // Set at once, so the target already has the closed colour while the delay runs. Closing has no
  // such step and fades from whatever colour is showing.
  Drawable()->SetColor(_fadeSmall);
  FadeTo(_defaultColor, std::move(endCallback));
}

void ActivationFadeAnimationBehaviour::FadeTo(Color color, Action<> endCallback) {
  Run(CanvasTween::Tint(Drawable(), color, _animationDuration).SetDelay(_delay), std::move(endCallback));
}

}  // namespace gc::JXToolbox::Behaviours::UI
