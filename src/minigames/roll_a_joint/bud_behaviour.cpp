/*
 * Ties the bud's holder to one grinding job through the shared job events. Activation of a
 * matching job starts the grinding and its success stops it, and each subscription is dropped once
 * it has served.
 */
#include "minigames/roll_a_joint/bud_behaviour.h"

#include "game/input/input_controller.h"
#include "minigames/roll_a_joint/grind_the_bud_job_behaviour.h"

namespace gc {

GC_COMPONENT(BudBehaviour);

void BudBehaviour::OnCreate() { JobBehaviour::Activated.Add(this, &BudBehaviour::OnJobActivated); }

void BudBehaviour::OnSettled() { InputController::Instance()->ToggleInput(true); }

void BudBehaviour::OnJobActivated(JobBehaviour& job) {
  auto* const grinding = dynamic_cast<GrindTheBudJobBehaviour*>(&job);
  if (!grinding) return;

  StartGrinding(*grinding);
  JobBehaviour::Completed.Add(this, &BudBehaviour::OnJobCompleted);
  JobBehaviour::Activated.RemoveAll(this);
}

void BudBehaviour::OnJobCompleted(JobBehaviour& job, bool success) {
  // After a failure the subscription stays, so a later success of the same job still stops the
  // grinding.
  if (&job != _job.Get() || !success) return;

  StopGrinding();
  JobBehaviour::Completed.RemoveAll(this);
}

}  // namespace gc
