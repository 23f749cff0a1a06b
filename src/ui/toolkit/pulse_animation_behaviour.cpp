/*
 * Loops a scale tween on a target between its default scale and a multiple of it. `Initialize`
 * records that default, and the base class calls `Animate` as the component goes on and off. On
 * the way on, `Enabled` comes before `Activated`; on the way off, `Activated` comes before
 * `Disabled`.
 */
#include "ui/toolkit/pulse_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

GC_COMPONENT(PulseAnimationBehaviour);

void PulseAnimationBehaviour::Describe(Fields& fields) {
  IdleAnimationBehaviour::Describe(fields);
  fields.Add("animationTarget", _animationTarget);
  fields.Add("endValue", _endValue);
  fields.Add("animationDuration", _animationDuration);
  fields.Add("setToDefaultOnDisable", _setToDefaultOnDisable);
  fields.Add("ignoreTimeScale", _ignoreTimeScale);
}

void PulseAnimationBehaviour::Initialize() {
  IdleAnimationBehaviour::Initialize();
  if (!_animationTarget) _animationTarget = Object();
  _defaultScale = _animationTarget->LocalScale();
}

void PulseAnimationBehaviour::OnEnable() {
  Enabled.Raise(*this, true);
  IdleAnimationBehaviour::OnEnable();
}

void PulseAnimationBehaviour::OnDisable() {
  IdleAnimationBehaviour::OnDisable();
  Disabled.Raise(*this, false);
}

void PulseAnimationBehaviour::Animate(bool animate) {
  _pulse.Kill();
  if (!_animationTarget) return;

  // A stopped pulse can leave the target part way, so each start goes back to the default first.
  if (animate || _setToDefaultOnDisable) _animationTarget->SetLocalScale(_defaultScale);
  if (animate) {
    // With the default fields, a scale of 2 swells to 2.2 in one second.
    _pulse = Tween::Scale(_animationTarget, _defaultScale * _endValue, _animationDuration)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(Tween::kForever, LoopType::Yoyo)
                 .SetClock(_ignoreTimeScale ? TweenClock::Real : TweenClock::Scaled)
                 .OnLoop(this, [this] { AnimationStepCompleted.Raise(*this); });
  }
  Activated.Raise(*this, animate);
}

}  // namespace gc::JXToolbox::Behaviours::UI
