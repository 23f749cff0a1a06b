#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "game/models/player_data.h"
#include "support/game_test.h"
#include "ui/navigation/nav.h"
#include "ui/screens/screen_params.h"

namespace gc {

/// The game's own screens over a running level, pressed with a finger, with a video that the test plays.
class ScreenTest : public GameTest {
 public:
  static constexpr int kLevel = 8;
  static constexpr char kVideo[] = "house-rewarded";

  void Start(std::string_view remoteSettings = "{}") {
    Play(kLevel, remoteSettings);
    platform->ads.Initialized.Raise(kVideo);
    Run(3);
    LoadVideo();
  }

  static SceneObject& Named(std::string_view path) { return *Scene::FindObject(path); }
  static bool Shows(std::string_view path) { return Named(path).IsActive(); }
  static std::string TextOf(std::string_view path) { return Named(path).Get<Label>()->Text(); }
  void Press(std::string_view path) { finger.Tap(PixelOf(Named(path))); }

  AdEvents& Video() { return platform->ads.Events(AdKind::Rewarded); }
  void LoadVideo() { Video().Loaded.Raise(kVideo); }
  /// Plays the video that was asked for, waits for its result, and loads the next.
  void PlayVideo(bool toTheEnd) {
    Video().Shown.Raise(kVideo);
    if (toTheEnd) platform->ads.RewardReceived.Raise(kVideo, "reward", 1);
    Video().Closed.Raise(kVideo);
    Run(0.25);
    LoadVideo();
  }

  void SetOnline(bool isOnline) {
    platform->network.reachability =
        isOnline ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
    Run(1.5);
  }

  /// Kills the game, and reads what had reached the disk.
  int MoneyAfterKill() {
    Relaunch();
    Settings::Open();
    return PlayerData::Money();
  }
};

}  // namespace gc
