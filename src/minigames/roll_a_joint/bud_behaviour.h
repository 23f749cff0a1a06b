#pragma once

#include "minigames/props/grinder_bud.h"

namespace gc {

/// The holder that the bud from the jar is put in, as its first child. It serves the first
/// `GrindTheBudJobBehaviour` that starts, and sways along its parent's z.
class BudBehaviour : public GrinderBud {
 public:
  BudBehaviour() : GrinderBud(Sway::Z) {}

 private:
  void OnCreate() override;
  void OnSettled() override;
  void OnPressed() override { _job->FireStateChange(true); }
  void OnMoved() override { _job->FireStateChange(true); }

  void OnJobActivated(JobBehaviour& job);
  void OnJobCompleted(JobBehaviour& job, bool success);
};

}  // namespace gc
