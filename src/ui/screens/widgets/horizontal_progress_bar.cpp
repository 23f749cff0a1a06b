/*
 * Connects the static calls to the bars through two shared events and one shared progress value,
 * which a shown bar copies at each physics step.
 */
#include "ui/screens/widgets/horizontal_progress_bar.h"

#include "foundations/coroutine_controller.h"

namespace gc {

GC_COMPONENT(HorizontalProgressBar);

void HorizontalProgressBar::Activate() {
  // Raised any earlier, the event would reach nobody, since a bar starts listening in `OnCreate`.
  CoroutineController::DoAfterCondition([] { return _activated.ListenerCount() > 0; },
                                        [] { _activated.Raise(); });
}

void HorizontalProgressBar::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("content", _content);
  fields.Require("fillImage", _fillImage);
}

void HorizontalProgressBar::OnActivated() {
  // Heard once for each activation, so a bar that was not activated ignores a stop.
  _stoped.AddOnce(this, &HorizontalProgressBar::OnStopped);
  *_progress = 0;
  // Emptied before it is shown, so the last fill is not seen.
  Fill(0);
  _isActivated = true;
  _content->SetActive(true);
}

void HorizontalProgressBar::OnPhysicsStep() {
  if (_isActivated) Fill(*_progress);
}

void HorizontalProgressBar::OnStopped() {
  _isActivated = false;
  _content->SetActive(false);
}

}  // namespace gc
