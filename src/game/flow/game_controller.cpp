/*
 * Takes the player from loading into a loop of levels. Once the settings are in, `StartGame` sets
 * the level order and fades into `PrepareGame`, which subscribes to the level events and has
 * `Creator` make the level, at once or after an offer closes. `OnLevelFinished` stores progress
 * and pay before the result is shown. The claim calls `Recycle`, which disposes of the old level
 * and prepares the next. `CurrentLevel` is null from `Dispose` until `Creator` runs.
 */
#include "game/flow/game_controller.h"

#include <limits>

#include "engine/input/pointer.h"
#include "game/flow/level_controller.h"
#include "game/models/game_config.h"
#include "game/models/player_data.h"
#include "game/rewards/premium_tool.h"
#include "game/rewards/surprise_box_controller.h"
#include "services/adapters/kvx_facebook_controller.h"
#include "services/adapters/kvx_rate_us_controller.h"
#include "services/ads/kvx_ad_controller.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "ui/navigation/nav.h"
#include "ui/screens/effects/confetti_behaviour.h"
#include "ui/screens/effects/crossfade_behaviour.h"
#include "ui/screens/screen_params.h"

namespace gc {
namespace {

constexpr int kTargetFrameRate = 120;
constexpr int kFirstLevelPay = 100;
constexpr float kPayRise = 1.05f;

/// When on, the interstitial comes at the claim and the rating prompt at the level's end; when off, the
/// interstitial comes at the level's end and the prompt at its start.
bool IsInterstitialAtClaim() { return GameConfig::Instance().ShowInterstitialAfterGameOverUi.Value(); }

}  // namespace

GC_COMPONENT(GameController);

void GameController::OnAwake() {
  Clock::SetTargetFrameRate(kTargetFrameRate);
  Nav::Panel()->Open(ContentTypes::LoadingPanel);
  Pointer::SetMultiTouchEnabled(false);
  KvxGmControllerBase::DoAfterInitialized({this, &GameController::StartGame});
}

void GameController::StartGame() {
  SurpriseBoxController::Instance()->Initialize();
  // Must come before the transition, because `PrepareGame` asks for a level and `GetLevel` fails
  // on an empty order.
  LevelController::Instance()->SetLevels(GameConfig::Instance().LevelOrders.Value());
  CrossfadeBehaviour::Instance()->BeginTransition({this, &GameController::PrepareGame});
  // Does not wait for a level: with an offer on screen, `CurrentLevel` is still null when the
  // gate's callbacks run.
  _started.Open();
}

void GameController::PrepareGame() {
  // The events are static and outlive the level. `Dispose` removes these handlers before the next
  // round adds them again; otherwise one finish would be paid twice.
  LevelBehaviour::Started.Add(this, &GameController::OnLevelStarted);
  LevelBehaviour::Finished.Add(this, &GameController::OnLevelFinished);

  const Template<LevelBehaviour> level(LevelController::Instance()->GetLevel().Tree());
  if (const std::optional<PremiumToolID> tool = CheckPremiumTool(level)) {
    OfferPremiumTool(*tool, level);
  } else {
    Nav::Panel()->ChangePanel(ContentTypes::InGamePanel);
    Creator(level);
  }
  KvxAdController::Instance()->StartBanner();
}

std::optional<PremiumToolID> GameController::CheckPremiumTool(
    const Template<LevelBehaviour>& currentLevel) const {
  const PremiumToolID* tool =
      Get<PremiumToolController>()->premiumToolDictionary.TryGetValue(currentLevel.Name());
  // The dictionary is keyed by the template's name, so a level without an entry there has no tool
  // to offer.
  if (!tool || PlayerData::OwnsPremiumTool(static_cast<int>(*tool))) return std::nullopt;

  const GameConfig& config = GameConfig::Instance();
  if (!config.VipToolEnabled.Value() || !config.IsOfferDue()) return std::nullopt;
  // Recorded last, so that a tool already owned or a switched-off offer does not use up the turn.
  // Despite being const, this method changes the player data, so call it once per level.
  PlayerData::SetLastPlayWithOffer(PlayerData::PlayCount());
  return *tool;
}

void GameController::OfferPremiumTool(PremiumToolID tool, const Template<LevelBehaviour>& level) {
  // Lifts the fade so that the offer can be seen. Closing it starts a second fade, which `Creator`
  // ends. The callback's flag is ignored: the level follows whatever the answer was.
  CrossfadeBehaviour::Instance()->EndTransition();

  const auto offer = std::make_shared<PremiumToolOfferPanelParams>(tool);
  offer->CloseCallback = {this, [this, level](bool) {
                            if (CurrentLevel)
                              return;  // The view keeps its callback, and the level is made only once.
                            CrossfadeBehaviour::Instance()->BeginTransition();
                            Creator(level);
                          }};
  Nav::Panel()->ChangePanel(offer);
}

void GameController::Creator(const Template<LevelBehaviour>& nextLevel) {
  CurrentLevel = nextLevel.Instantiate();
  CrossfadeBehaviour::Instance()->EndTransition();
  if (!IsInterstitialAtClaim()) KvxRateUsController::ShowRateUs();
}

void GameController::OnLevelStarted() { KvxGm::PlayerProgress()->StartProgress(); }

// Rounds at each step and builds on the rounded sum: level 3 pays 110, from 100 to 105 to 110.25.
// A level of 1 or less pays 100, and the loop stops once the pay reaches the largest int.
int GameController::CalculateEarnedMoney(int level) const {
  int pay = kFirstLevelPay;
  for (int i = 1; i < level && pay < std::numeric_limits<int>::max(); ++i) {
    pay = RoundToInt(static_cast<float>(pay) * kPayRise);
  }
  return pay;
}

void GameController::OnLevelFinished(bool success, int rewardedMultiplier) {
  const Ref<LevelController> levels = LevelController::Instance();
  // Uses the level just played, so it must precede the increment below. A win at level 3 with a
  // multiplier of 2 earns 220. The product is formed in 64 bits so that it cannot overflow before
  // it is narrowed.
  const int earned =
      success ? Saturated(std::int64_t{rewardedMultiplier} * CalculateEarnedMoney(levels->Level)) : 0;

  KvxGm::PlayerProgress()->StopProgress(success ? 1 : 0);
  // Has to read the count before it is raised below, or zero would never be seen here.
  if (PlayerData::PlayCount() == 0) KvxFacebookController::ReportFirstLevelCompleted();
  if (IsInterstitialAtClaim()) KvxRateUsController::ShowRateUs();

  // One save for all three, so that a kill cannot leave a level passed but unpaid.
  if (success) {
    levels->Level = Saturated(levels->Level + std::int64_t{1});
    PlayerData::SetLevel(levels->Level);
  }
  PlayerData::SetPlayCount(Saturated(PlayerData::PlayCount() + std::int64_t{1}));
  PlayerData::AddMoney(earned);
  PlayerData::Save();

  if (success && ConfettiBehaviour::SceneHasConfetti()) {
    ConfettiBehaviour::Launch({this, [this, earned] { ShowGameOver(true, earned); }});
  } else {
    ShowGameOver(success, earned);
  }
}

void GameController::ShowGameOver(bool success, int earned) {
  if (!IsInterstitialAtClaim()) StartInterstitial();
  Nav::Panel()->ChangePanel(
      std::make_shared<GameOverPanelParams>(success, earned, Action<>(this, &GameController::Recycle)));
}

void GameController::StartInterstitial() const { KvxAdController::Instance()->StartInterstitial(); }

void GameController::Recycle() {
  if (IsInterstitialAtClaim()) StartInterstitial();
  CrossfadeBehaviour::Instance()->BeginTransition({this, [this] {
                                                     // Disposal comes first: it clears the old handlers
                                                     // and level before `PrepareGame` subscribes and
                                                     // creates anew.
                                                     Dispose();
                                                     PrepareGame();
                                                   }});
}

void GameController::Dispose() {
  LevelBehaviour::Started.RemoveAll(this);
  LevelBehaviour::Finished.RemoveAll(this);
  // The reference is emptied as well as the object destroyed, because the offer's callback takes a
  // set `CurrentLevel` to mean that the level has already been made.
  if (CurrentLevel) std::exchange(CurrentLevel, nullptr)->Object().Destroy();
  Content::UnloadUnused();
}

}  // namespace gc
