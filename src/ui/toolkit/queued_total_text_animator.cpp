/*
 * Collects values until none has come for a while, then shows their sum through the base class.
 */
#include "ui/toolkit/queued_total_text_animator.h"

namespace gc::JXToolbox::Packages::TextAnimator {

GC_COMPONENT(QueuedTotalTextAnimator);

void QueuedTotalTextAnimator::Describe(Fields& fields) {
  TextAnimator::Describe(fields);
  fields.Require("coinAnimation", _coinAnimation);
  fields.Add("delay", _delay);
}

void QueuedTotalTextAnimator::Add(int value) {
  // Each value restarts the wait: 5 and then 7 within the delay show one +12.
  _pending.Stop();
  _total += value;
  _pending = StartRoutine(ShowTotalAfterDelay());
}

Routine QueuedTotalTextAnimator::ShowTotalAfterDelay() {
  co_await RealSeconds(_delay);
  if (_total == 0) co_return;

  // Emptying the total here starts the next sum at 0.
  AnimateText(fmt::format("+{}", std::exchange(_total, 0)));
  _coinAnimation->ShowOpen();
  _coinAnimation->AnimateWithDelay(false, FadeDelay());
}

}  // namespace gc::JXToolbox::Packages::TextAnimator
