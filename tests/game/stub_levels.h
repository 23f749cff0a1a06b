#pragma once

#include "game/models/player_data.h"
#include "game/tutorial/tutorial_data.h"
#include "support/game_test.h"

namespace gc {

/// A job that does nothing until the test completes it.
class StubJob : public JobBehaviour, public IHasTutorial {
 public:
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override;
};

/// The real game, with every level replaced by one minigame of two stub jobs.
class StubLevelsTest : public GameTest {
 public:
  StubLevelsTest();

  /// Completes the jobs that are left, and runs until the game-over panel is up.
  void EndLevel(bool success);
  /// Claims from the game-over panel, and runs until the level is gone and the screen is clear.
  void Claim();
  static bool IsShowing(std::string_view panel);
};

}  // namespace gc
