#include "minigames/space_cake/baking_tool.h"

#include "game/input/input_controller.h"
#include "minigames/space_cake/baking_job_behaviour.h"

namespace gc {

GC_COMPONENT(BakingTool);

void BakingTool::ActivateTool() {
  ToolBehaviour::ActivateTool();
  // A popup takes the finger without a release, and the cakes would burn behind it.
  InputController::Instance()->InputStateChanged.Add(this, [this](bool isOn) {
    if (!isOn && TakeInput) PressCanceled();
  });
}

void BakingTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  Job.As<BakingJobBehaviour>()->Turn();
}

void BakingTool::PressCanceled() {
  ToolBehaviour::PressCanceled();
  Job.As<BakingJobBehaviour>()->Stop();
}

}  // namespace gc
