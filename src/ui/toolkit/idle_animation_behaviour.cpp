/*
 * Ties an animation to its element's state through two lock keys, one for hidden and one for
 * disabled, so that giving one back does not restart it while the other holds. Element events set
 * the keys, the keys switch this component, and `OnEnable` and `OnDisable` start and stop the
 * animation.
 */
#include "ui/toolkit/idle_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

namespace {

constexpr const char* kHiddenKey = "ElementHidden";
constexpr const char* kDisabledKey = "ElementDisabled";

}  // namespace

void IdleAnimationBehaviour::Describe(Fields& fields) {
  ComponentBase::Describe(fields);
  fields.Require("element", _element);
  fields.Add("delay", _delay);
}

void IdleAnimationBehaviour::OnCreate() {
  ComponentBase::OnCreate();
  _element->ActiveStateChanged.Add(this, &IdleAnimationBehaviour::OnActiveStateChanged);
  _element->ActiveStateChanging.Add(this, &IdleAnimationBehaviour::OnActiveStateChanging);
  _element->EnableStateChanged.Add(this, &IdleAnimationBehaviour::OnEnableStateChanged);
}

void IdleAnimationBehaviour::OnEnable() {
  if (_delay == 0) {
    Animate(true);
  } else {
    _delayedStart = StartRoutine(DelayedStart());
  }
}

void IdleAnimationBehaviour::OnDisable() {
  Animate(false);
  // Stops a start that is still waiting, so that the animation cannot begin after the component is
  // disabled.
  _delayedStart.Stop();
}

void IdleAnimationBehaviour::OnActiveStateChanged(bool active) { SetEnable(active, kHiddenKey); }

void IdleAnimationBehaviour::OnActiveStateChanging(bool active) {
  // Stops before the element closes; opening waits for `OnActiveStateChanged`.
  if (!active) SetEnable(false, kHiddenKey);
}

void IdleAnimationBehaviour::OnEnableStateChanged(bool enabled) { SetEnable(enabled, kDisabledKey); }

Routine IdleAnimationBehaviour::DelayedStart() {
  co_await RealSeconds(_delay);
  Animate(true);
}

}  // namespace gc::JXToolbox::Behaviours::UI
