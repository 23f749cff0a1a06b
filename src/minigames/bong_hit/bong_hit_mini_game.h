#pragma once

#include <vector>

#include "game/jobs/minigame_behaviour.h"
#include "game/rewards/premium_tool.h"
#include "minigames/props/grinded_weed_behaviour.h"

namespace gc {

/// Fills, packs and lights a bong. Each job is handed the bong as it starts, so any model will do.
class BongHitMiniGame : public MinigameBehaviour, public IPremiumTool {
 public:
  void Describe(Fields& fields) override;
  void StartNextJob() override;
  void OnJobCompleted(JobBehaviour& job, bool success) override;
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

  /// Makes the ground weed glow.
  void OnFireLitUp();

 private:
  Ref<SceneObject> _bongObject;
  std::vector<Ref<GrindedWeedBehaviour>> _grindedWeeds;
};

}  // namespace gc
