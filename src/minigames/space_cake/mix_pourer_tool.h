#pragma once

#include "game/tools/tool_behaviour.h"

namespace gc {

/// Hands taps to the job that pours the mix.
class MixPourerTool : public ToolBehaviour {
 protected:
  void PressPerformed() override;
};

}  // namespace gc
