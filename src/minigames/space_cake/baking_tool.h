#pragma once

#include "game/tools/tool_behaviour.h"

namespace gc {

/// Keeps the baking job's heat on while the finger is down.
class BakingTool : public ToolBehaviour {
 public:
  // A popup takes the finger without a release, and the cakes would burn behind it.
  BakingTool() { ReleasesWhenCutOff = true; }

 protected:
  void PressPerformed() override;
  void PressCanceled() override;
};

}  // namespace gc
