/*
 * Steps the mixing animation of a pot by hand and keeps its contents level as it tips.
 * ActivateAnimator must come before AnimatorAnimate, and Dispose undoes its subscription and
 * colour tween. The levelling runs apart from these, in each late update.
 */
#include "minigames/props/cooking_pot_behaviour.h"

namespace gc {

GC_COMPONENT(CookingPotBehaviour);

void CookingPotBehaviour::Describe(Fields& fields) {
  fields.Require("animatorRenderer", _animatorRenderer);
  fields.Add("tippedAngle", _tippedAngle);
}

void CookingPotBehaviour::OnCreate() {
  _animationController = Object().GetInChildren<Animator>(Search::IncludeInactive);
}

void CookingPotBehaviour::ActivateAnimator(float duration, std::string animationKey, Color destinationColor,
                                           Action<float> animatorSubscriber) {
  ManualAnimationAnimator& animator = _animator.emplace();
  animator.Animator = _animationController;
  animator.AnimationDuration = duration;
  animator.AnimationKey = std::move(animationKey);
  _animatorEventSubscriber = animator.Animated.Add(this, std::move(animatorSubscriber));

  // Lasts as long as the animation, and stays off the frame clock so that it moves only when the
  // manual clock does.
  _colorTween = Tween::MaterialColor(this, _animatorRenderer->GetMaterial(), destinationColor, duration)
                    .SetClock(TweenClock::Manual);
}

void CookingPotBehaviour::AnimatorAnimate() {
  if (!_animator) Fail("the pot has no animator to step: ActivateAnimator comes first");
  _animator->Animate(*this);
}

void CookingPotBehaviour::Dispose() {
  if (_animator) _animator->Animated.Remove(std::exchange(_animatorEventSubscriber, Subscription::None));
  _colorTween.Kill();
}

void CookingPotBehaviour::OnLateUpdate() {
  // At the default 21 degrees, a tilt of 10.5 gives 0.5 and so a weight of 50; from 21 on it stays
  // at 100.
  const float tipped = Clamp01(Angle(Object().Up(), kUp) / _tippedAngle);
  _animatorRenderer->SetBlendShapeWeight(_animatorRenderer->BlendShapeIndex("Tipped"), tipped * 100);
}

}  // namespace gc
