/*
 * Chains minigames the way `MinigameBehaviour` chains jobs, with a handler that is added at each
 * start and removed at the completion. The next minigame is the first that still has an
 * uncompleted job, so one without jobs is passed over. When none is left, the controller raises
 * its own `Completed`.
 */
#include "game/jobs/minigame_controller.h"

#include <algorithm>

namespace gc {

void MinigameController::Describe(Fields& fields) { fields.Require("minigames", Minigames); }

Ref<MinigameBehaviour> MinigameController::NextMinigame() const {
  const auto next =
      std::ranges::find_if(Minigames, [](const auto& minigame) { return !minigame->IsCompleted(); });
  return next == Minigames.end() ? nullptr : *next;
}

void MinigameController::StartNextMinigame() {
  if (IsCompleted()) Fail("the level has no job left to start");
  StartMinigame(*NextMinigame());
}

void MinigameController::StartMinigame(MinigameBehaviour& minigame) {
  CurrentMinigame = minigame;
  minigame.StartNextJob();
  MinigameBehaviour::Completed.Add(this, &MinigameController::OnMinigameCompleted);
}

void MinigameController::OnMinigameCompleted(MinigameBehaviour& /*minigame*/, bool success) {
  MinigameBehaviour::Completed.Remove(this, &MinigameController::OnMinigameCompleted);

  if (IsCompleted()) {
    Completed.Raise(success);
  } else {
    // After a failure this can be the same minigame again: when the first of its two jobs fails,
    // the second is still open and starts next.
    StartNextMinigame();
  }
}

}  // namespace gc
