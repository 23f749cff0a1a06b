/*
 * Keeps the cooking pot that several jobs share and hands it to the next job that wants it.
 */
#include "minigames/space_cake/space_cake_minigame.h"

#include "game/flow/game_controller.h"

namespace gc {

GC_COMPONENT(SpaceCakeMinigame);

SpaceCakeMinigame& SpaceCakeMinigame::Current() {
  const MinigameController& minigames = GameController::Instance()->CurrentLevel->GetMinigameController();
  return *minigames.CurrentMinigame.As<SpaceCakeMinigame>();
}

void SpaceCakeMinigame::Describe(Fields& fields) {
  MinigameBehaviour::Describe(fields);
  fields.Require("cookingPotBehaviour", _cookingPotBehaviour);
}

void SpaceCakeMinigame::StartNextJob() {
  // The pot is handed over before the job starts, since a job may use it as soon as it is
  // activated.
  if (const auto job = NextJob().As<INeedsObjectReference>())
    job->UpdateReference(_cookingPotBehaviour->Object());
  MinigameBehaviour::StartNextJob();
}

void SpaceCakeMinigame::SwapToPremiumTool(const Template<>& objectToSwap) {
  // Kept so that later jobs receive the replacement.
  _cookingPotBehaviour =
      ReplaceProp(_cookingPotBehaviour->Object(), objectToSwap)->Get<CookingPotBehaviour>();
}

}  // namespace gc
