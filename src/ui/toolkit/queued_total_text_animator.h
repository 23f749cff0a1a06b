#pragma once

#include "ui/toolkit/activation_fade_animation_behaviour.h"
#include "ui/toolkit/text_animator.h"

namespace gc::JXToolbox::Packages::TextAnimator {

/// Sums values that come in quick succession and floats their total once, beside a coin.
class QueuedTotalTextAnimator : public TextAnimator {
 public:
  void Describe(Fields& fields) override;

  void Add(int value);

 private:
  Routine ShowTotalAfterDelay();

  Ref<Behaviours::UI::ActivationFadeAnimationBehaviour> _coinAnimation;
  float _delay = 1;  ///< Seconds of real time after the last value.
  int _total = 0;
  RoutineHandle _pending;
};

}  // namespace gc::JXToolbox::Packages::TextAnimator
