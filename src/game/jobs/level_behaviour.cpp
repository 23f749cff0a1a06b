/*
 * Takes a level from its creation to its final result. `OnCreate` listens for the end of the
 * minigames and leaves the start of the first one to a deferred call, which waits for the level's
 * data when a loader builds it. The end is a routine that raises `Finishing`, `LevelFinished` and
 * `Finished`, in that order.
 */
#include "game/jobs/level_behaviour.h"

#include "foundations/coroutine_controller.h"
#include "game/loaders/level_loading_behaviour.h"
#include "game/rewards/surprise_box_controller.h"

namespace gc {

GC_COMPONENT(LevelBehaviour);

void LevelBehaviour::Describe(Fields& fields) {
  fields.Require("minigameController", _minigameController);
  fields.Add("levelLoadingBehaviour", _levelLoadingBehaviour);
}

Ref<JobBehaviour> LevelBehaviour::CurrentJob() const {
  const Ref<MinigameBehaviour> minigame = _minigameController.CurrentMinigame;
  return minigame ? minigame->CurrentJob : nullptr;
}

void LevelBehaviour::OnCreate() {
  MinigameController::Completed.Add(this, &LevelBehaviour::OnCompleted);
  ActivateLevel();
  Started.Raise();
}

void LevelBehaviour::ActivateLevel() {
  const Action<> start(&_minigameController, &MinigameController::StartNextMinigame);
  if (!_levelLoadingBehaviour) {
    CoroutineController::DoAfterFixedUpdate(start);
    return;
  }
  _levelLoadingBehaviour->CreateLevel();
  CoroutineController::DoAfterCondition([this] { return _levelLoadingBehaviour->IsLoaded(); }, start);
}

void LevelBehaviour::OnCompleted(bool success) { CoroutineController::StartCoroutine(EndRoutine(success)); }

Routine LevelBehaviour::EndRoutine(bool success) {
  Finishing.Raise();
  // Waits at least one frame, even when no key is on its way.
  do {
    co_await NextFrame();
  } while (SurpriseBoxController::Instance()->IsKeyTransitionActive());

  LevelFinished.Raise();
  // Read only after the wait, so a reward watched in the meantime still counts. Without a loader
  // the multiplier is 1.
  const bool isDoubled = _levelLoadingBehaviour && _levelLoadingBehaviour->GetLevelData()->RewardedWatched;
  Finished.Raise(success, isDoubled ? 2 : 1);
}

}  // namespace gc
