#pragma once

#include <vector>

#include "game/tools/tool_behaviour.h"
#include "minigames/roll_a_joint/spill_grinded_weed_job_behaviour.h"

namespace gc {

/// At the first tap it tilts the drawer, opens it, takes it back, and hands the job the pieces that the paper
/// caught.
class SpillTool : public ToolBehaviour {
 public:
  void Describe(Fields& fields) override;
  void ActivateTool() override;
  void Dispose() override;

 private:
  void PressPerformed() override;

  void OnParticleStopped(SceneObject& piece);
  void Spill();
  void ReturnContainer();
  SpillGrindedWeedJobBehaviour& SpillJob() const { return dynamic_cast<SpillGrindedWeedJobBehaviour&>(*Job); }

  float _rotateAmount = -10;  ///< Degrees.
  std::vector<Ref<SceneObject>> _stoppedParticles;
};

}  // namespace gc
