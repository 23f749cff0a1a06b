/*
 * Shows a slider while a roll job runs, driven entirely by the static events of `JobBehaviour`.
 * The activation listener is added at creation and stays. The completion and progress listeners
 * come with a roll job's activation and go when the bar is disposed of, so the same bar serves the
 * next roll job too.
 */
#include "ui/screens/widgets/progress_bar_behaviour.h"

#include "engine/core/log.h"
#include "game/jobs/job_behaviour.h"
#include "game/jobs/type_keys.h"

namespace gc {
namespace {

bool IsRollJob(const JobBehaviour& job) { return job.JobType() == JobTypes::RollJob; }

void Trace(std::string_view line) { Log::Info("[ProgressBarBehaviour] {}", line); }

}  // namespace

GC_COMPONENT(ProgressBarBehaviour);

void ProgressBarBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("slider", _slider);
}

void ProgressBarBehaviour::OnCreate() {
  _slider->Object().SetActive(false);
  JobBehaviour::Activated.Add(this, &ProgressBarBehaviour::OnJobActivated);
}

void ProgressBarBehaviour::OnJobActivated(JobBehaviour& job) {
  if (!IsRollJob(job)) return;

  // `ProgressChanged` hands over a bare number with no job to check, so being subscribed only from
  // here until `Dispose` is what keeps other progress out.
  JobBehaviour::Completed.Add(this, &ProgressBarBehaviour::OnJobCompleted);
  JobBehaviour::ProgressChanged.Add(this, &ProgressBarBehaviour::OnProgressChanged);
  // Reset before showing, or the value that the last job ended on would appear first.
  _slider->SetValue(0);
  _slider->Object().SetActive(true);
}

void ProgressBarBehaviour::OnJobCompleted(JobBehaviour& job, bool success) {
  Trace("Line 72: OnJobCompleted() enter before if condition");
  if (!IsRollJob(job) && !success) return;

  Trace("Line 74: OnJobCompleted() after if condition, if condition true");
  JobBehaviour::Completed.RemoveAll(this);
  Trace("Line 76: OnJobCompleted() event unsubscribe, Dispose() call");
  Dispose();
  Trace("Line 78: after Dispose() call");
}

void ProgressBarBehaviour::Dispose() {
  Trace("Line 49: Dispose() - method enter, before OnProgressChanged unsubscribe");
  JobBehaviour::ProgressChanged.RemoveAll(this);
  Trace("Line 51: Dispose() - method. after OnProgressChanged unsubscribe");
  _slider->Object().SetActive(false);
  Trace("Line 53: Dispose() - method. game object disable call ");
}

}  // namespace gc
