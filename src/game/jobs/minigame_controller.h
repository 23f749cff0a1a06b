#pragma once

#include <vector>

#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Runs a level's minigames in order. A failure on the way does not end the level: the next job starts.
class MinigameController : public Tracked {
 public:
  /// Every minigame is complete. The success is that of the very last completion.
  static inline StaticEvent<bool> Completed;

  void Describe(Fields& fields);

  /// Starts the first minigame that is not complete. Fails when there is none.
  void StartNextMinigame();
  void StartMinigame(MinigameBehaviour& minigame);
  void OnMinigameCompleted(MinigameBehaviour& minigame, bool success);

  bool IsCompleted() const { return !NextMinigame(); }

  std::vector<Ref<MinigameBehaviour>> Minigames;
  Ref<MinigameBehaviour> CurrentMinigame;  ///< The one started last.

 private:
  Ref<MinigameBehaviour> NextMinigame() const;
};

}  // namespace gc
