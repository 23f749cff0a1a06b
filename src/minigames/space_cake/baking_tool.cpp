/*
 * Turns the baking job's heat on at a press and off at its release, after the base tool's own
 * handling.
 */
#include "minigames/space_cake/baking_tool.h"

#include "minigames/space_cake/baking_job_behaviour.h"

namespace gc {

GC_COMPONENT(BakingTool);

void BakingTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  Job.As<BakingJobBehaviour>()->Turn();
}

void BakingTool::PressCanceled() {
  ToolBehaviour::PressCanceled();
  Job.As<BakingJobBehaviour>()->Stop();
}

}  // namespace gc
