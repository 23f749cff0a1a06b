/*
 * Passes a press to the job's Pour once the base tool has handled it.
 */
#include "minigames/space_cake/mix_pourer_tool.h"

#include "minigames/space_cake/pour_mix_job_behaviour.h"

namespace gc {

GC_COMPONENT(MixPourerTool);

void MixPourerTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  Job.As<PourMixJobBehaviour>()->Pour();
}

}  // namespace gc
