/*
 * Advances an animation by the frame time, one step a call, and hands the progress to the
 * subclass's `Play`. Once the progress reaches the threshold, a tween may carry it on to 1,
 * working on the same value and raising the same two events.
 */
#include "minigames/props/manual_animator.h"

namespace gc {

template <class T>
void ManualAnimator<T>::Describe(Fields& fields) {
  fields.Require("animator", Animator);
  fields.Require("animationDuration", AnimationDuration);
  fields.Add("autoComplete", AutoComplete);
  fields.Add("autoCompleteThreshold", AutoCompleteThreshold);
  fields.Add("autoCompleteSpeed", AutoCompleteSpeed);
}

template <class T>
void ManualAnimator<T>::Animate(const Component& holder) {
  // With a duration of 2, a frame of 0.1 seconds adds 0.05. The cap keeps a long frame from
  // passing 1.
  _current = std::min(_current + Clock::Delta() / AnimationDuration, 1.0f);
  Play(_current);

  if (_current >= 1) {
    Completed.Raise();
  } else if (AutoComplete && !_autoCompleteTween && _current >= AutoCompleteThreshold) {
    StartAutoComplete(holder);
  }
  Animated.Raise(_current);
}

template <class T>
void ManualAnimator<T>::StartAutoComplete(const Component& holder) {
  const auto get = [this] { return _current; };
  const auto set = [this](float value) { Animated.Raise(_current = value); };
  // Being speed-based, it takes as long as the rest needs: from 0.6 at a speed of 0.5, that is 0.8
  // seconds.
  _autoCompleteTween = Tween::Value(holder, get, set, 1, AutoCompleteSpeed)
                           .SetSpeedBased()
                           .SetEase(Ease::Linear)
                           .OnComplete(&holder, [this] { Completed.Raise(); });
}

// The template's bodies are in this source file, so a subclass with another handle type needs its
// own line here to link.
template class ManualAnimator<Ref<Animator>>;
template class ManualAnimator<Asset<Material>>;

void ManualAnimationAnimator::Describe(Fields& fields) {
  ManualAnimator::Describe(fields);
  fields.Require("animationKey", AnimationKey);
}

void ManualMaterialAnimator::Describe(Fields& fields) {
  ManualAnimator::Describe(fields);
  fields.Add("propertyName", PropertyName);
}

void ManualMaterialAnimator::Reset() {
  ManualAnimator::Reset();
  // The material holds the last value written to it, so the start has to be written back.
  Play(0);
}

}  // namespace gc
