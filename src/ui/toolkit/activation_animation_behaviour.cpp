/*
 * Picks the opening or closing animation, and keeps the one tween that may run on the target.
 */
#include "ui/toolkit/activation_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

void ActivationAnimationBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("animationTarget", _animationTarget);
}

void ActivationAnimationBehaviour::Animate(bool open, Action<> endCallback) {
  if (open) {
    OnActivate(std::move(endCallback));
  } else {
    OnDeactivate(std::move(endCallback));
  }
}

// The old tween is killed before its handle is overwritten; after that nothing here could stop it,
// and both would change the target.
void ActivationAnimationBehaviour::Run(const Tween& tween, Action<> endCallback) {
  KillAnimation();
  _tween = tween.SetClock(TweenClock::Real).OnComplete(std::move(endCallback));
}

}  // namespace gc::JXToolbox::Behaviours::UI
