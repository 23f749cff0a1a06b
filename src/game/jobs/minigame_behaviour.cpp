/*
 * Chains jobs through the static `JobBehaviour::Completed`, listening from the activation of a job
 * until a completion arrives. The next job is not stored but found anew from the jobs' completed
 * flags. A failure is reported at once, even with jobs left, and it is then up to the listener to
 * go on.
 */
#include "game/jobs/minigame_behaviour.h"

#include <algorithm>

namespace gc {

GC_COMPONENT(MinigameBehaviour);

void MinigameBehaviour::Describe(Fields& fields) {
  fields.Require("mingameType", _mingameType);
  fields.Require("jobs", _jobs);
  fields.Add("startNextJobAutomatically", _startNextJobAutomatically);
}

Ref<JobBehaviour> MinigameBehaviour::NextJob() const {
  const auto next = std::ranges::find_if(_jobs, [](const auto& job) { return !job->IsCompleted(); });
  return next == _jobs.end() ? nullptr : *next;
}

void MinigameBehaviour::StartNextJob() {
  if (IsCompleted()) Fail("{} has no job left to start", DebugName());

  // Set before `Activate`, so that listeners of `Activated` already find it as the current job.
  CurrentJob = NextJob();
  CurrentJob->Activate();
  JobBehaviour::Completed.Add(this, &MinigameBehaviour::OnJobCompleted);
}

void MinigameBehaviour::OnJobCompleted(JobBehaviour& /*job*/, bool success) {
  // Removed first, since `StartNextJob` below adds the handler again.
  JobBehaviour::Completed.Remove(this, &MinigameBehaviour::OnJobCompleted);

  if (!success) {
    Completed.Raise(*this, false);
  } else if (IsCompleted()) {
    Completed.Raise(*this, true);
    Log::Info("{} is finished.", _mingameType);
  } else if (_startNextJobAutomatically) {
    StartNextJob();
  }
}

}  // namespace gc
