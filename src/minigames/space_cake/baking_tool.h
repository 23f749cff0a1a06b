#pragma once

#include "game/tools/tool_behaviour.h"

namespace gc {

/// Keeps the baking job's heat on while the finger is down.
class BakingTool : public ToolBehaviour {
 public:
  void ActivateTool() override;

 protected:
  void PressPerformed() override;
  void PressCanceled() override;
};

}  // namespace gc
