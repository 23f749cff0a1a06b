#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "foundations/singleton_behaviour.h"
#include "game/jobs/level_behaviour.h"
#include "game/models/enumerations.h"

namespace gc {

/// The road of the whole game: loading, then for each level the offer, the play, the pay and the claim.
class GameController : public SingletonBehaviour<GameController> {
 public:
  /// The level being played, or waiting for its claim.
  Ref<LevelBehaviour> CurrentLevel;

  /// Whether the remote settings have come and the game has started.
  bool IsKvxGmInitialized() const { return _started.IsOpen(); }
  Event<>& KvxGmInitialized() { return _started.Opened; }
  void DoAfterKvxGmInitialized(Action<> callback) { _started.WhenOpen(std::move(callback)); }

  /// Chooses the next level and creates it, after the offer of its premium tool when one is due.
  void PrepareGame();
  void Creator(const Template<LevelBehaviour>& nextLevel);
  /// The tool to offer before a level, if any; that then counts as an offer made.
  std::optional<PremiumToolID> CheckPremiumTool(const Template<LevelBehaviour>& currentLevel) const;

  void OnLevelStarted();
  void OnLevelFinished(bool success, int rewardedMultiplier);
  /// 100 for level 1, and a twentieth more for each level after it.
  virtual int CalculateEarnedMoney(int level) const;
  void StartInterstitial() const;

  /// The claim: on to the next level behind a crossfade.
  void Recycle();
  void Dispose();

 protected:
  void OnAwake() override;

 private:
  void StartGame();
  void OfferPremiumTool(PremiumToolID tool, const Template<LevelBehaviour>& level);
  void ShowGameOver(bool success, int earned);

  Gate _started;
};

}  // namespace gc
