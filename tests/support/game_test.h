#pragma once

#include <optional>
#include <string_view>

#include "game/jobs/level_behaviour.h"
#include "support/finger.h"
#include "support/recording_platform.h"

namespace gc {

/// The whole game on the simulated clock and a recording platform. Store what the player is to have, write
/// any content that is to replace the game's, and then launch it.
class GameTest : public PlatformTest {
 public:
  /// Runs until the loading screen has gone. `remoteSettings` is a JSON object.
  void Launch(std::optional<int> level = {}, std::string_view remoteSettings = "{}");
  /// The same, and on until the level's first job is active and the screen is clear.
  void Play(std::optional<int> level = {}, std::string_view remoteSettings = "{}");

  static Ref<LevelBehaviour> Level();
  /// The job started last.
  template <class Job = JobBehaviour>
  static Ref<Job> CurrentJob() {
    return Level() ? Level()->CurrentJob().template As<Job>() : nullptr;
  }

  /// The screen pixel at which an object shows, be it in the world or on a canvas.
  static Vec2 PixelOf(const SceneObject& object);

  Finger finger{*this};
};

}  // namespace gc
