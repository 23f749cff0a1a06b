#pragma once

#include "game/jobs/minigame_behaviour.h"
#include "game/rewards/premium_tool.h"
#include "minigames/props/cooking_pot_behaviour.h"

namespace gc {

/// Bakes four cakes. It hands its pot to each job that works on it, and carries the baking's result to the
/// last job.
class SpaceCakeMinigame : public MinigameBehaviour, public IPremiumTool {
 public:
  /// The minigame being played. Fails when that is of another kind.
  static SpaceCakeMinigame& Current();

  void Describe(Fields& fields) override;
  void StartNextJob() override;
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

  bool FailState = false;  ///< Despite its name: true once the baking has succeeded.

 private:
  Ref<CookingPotBehaviour> _cookingPotBehaviour;
};

}  // namespace gc
