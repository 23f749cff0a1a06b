/*
 * Runs the key hunt from bubble to prize. `Initialize` hooks the level events; a level that
 * qualifies gets a bubble, and the panel's events or the level's end lead to `OnKeyCollected` or
 * `RemoveBubble`. The key that reaches the target arms `OnPanelClosed`, which opens the boxes once
 * the game-over panel has closed. Closing the boxes sets the count back to 0. The steps share
 * `_keyBubble`, which is set only while a key is in play.
 */
#include "game/rewards/surprise_box_controller.h"

#include "engine/input/keyboard.h"
#include "engine/render/camera.h"
#include "game/customers/floating_bubble_behaviour.h"
#include "game/input/input_controller.h"
#include "game/jobs/level_behaviour.h"
#include "game/models/game_config.h"
#include "game/models/player_data.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/navigation/nav.h"
#include "ui/screens/panels/in_game_panel.h"
#include "ui/screens/screen_params.h"

namespace gc {
namespace {

/// Out of sight of every camera but the key's.
constexpr Vec3 kBubblePosition{0, 0, 100};

}  // namespace

GC_COMPONENT(SurpriseBoxController);

void SurpriseBoxController::Describe(Fields& fields) {
  fields.Add("coinMultiplicationCoef", _coinMultiplicationCoef);
  fields.Require("initialCoinValues", _initialCoinValues);
  fields.Require("bubblePrefab", _bubblePrefab);
  fields.Require("keyCam", _keyCam);
  fields.Add("camDistance", _camDistance);
  fields.Add("targetKeyCount", _targetKeyCount);
}

void SurpriseBoxController::Initialize() {
  // The count is stored and goes back to 0 only when the boxes close, so a session that ended
  // before that gets its boxes here.
  if (PlayerData::KeyCount() >= _targetKeyCount) Open();
  LevelBehaviour::Started.Add(this, &SurpriseBoxController::OnMiniGameStarted);
  LevelBehaviour::Finished.Add(this, &SurpriseBoxController::OnMiniGameCompleted);
}

void SurpriseBoxController::OnUpdate() {
  if (Keyboard::WentUp(Key::A)) Open();
}

bool SurpriseBoxController::IsKeyCollectionActive() const {
  const GameConfig& config = GameConfig::Instance();
  // A last key at level 5 and an interval of 3 make level 8 the next with a key. The sum is 64-bit
  // so that a huge interval cannot overflow.
  const std::int64_t nextKeyLevel =
      std::int64_t{PlayerData::LastEarnedKeyLevel()} + config.KeySpawnInterval.Value();
  // Level 1 has no key even where the sum allows it, as with a last level of 0 and an interval of
  // 1.
  return config.KeyCollectionEnabled.Value() && PlayerData::Level() >= nextKeyLevel &&
         PlayerData::Level() > 1;
}

void SurpriseBoxController::OnMiniGameStarted() {
  if (!IsKeyCollectionActive()) return;

  _keyBubble = _bubblePrefab.Instantiate({.position = kBubblePosition, .rotation = Quat()});
  _keyCam->Object().SetPosition(kBubblePosition - kForward * _camDistance);
  InGamePanel::KeyCollected.Add(this, &SurpriseBoxController::OnKeyCollected);
  InGamePanel::BubbleExploded.Add(this, &SurpriseBoxController::OnBubbleExploded);
}

void SurpriseBoxController::OnMiniGameCompleted(bool success, int /*multiplier*/) {
  // Empty when the level had no key or the key was already collected, so one key is not counted
  // twice.
  if (!_keyBubble) return;

  // A won level gives the key even if its bubble was left alone, and a key already in flight
  // counts on a lost level too.
  if (success || _isKeyTransitionActive) {
    OnKeyCollected();
  } else {
    RemoveBubble();
  }
}

void SurpriseBoxController::OnBubbleExploded() {
  _isKeyTransitionActive = true;
  KvxVibrationController::Vibrate(VibrationIntensity::Soft);
}

void SurpriseBoxController::OnKeyCollected() {
  KvxVibrationController::Vibrate(VibrationIntensity::Soft);
  PlayerData::SetLastEarnedKeyLevel(PlayerData::Level());
  RemoveBubble();
  PlayerData::SetKeyCount(Saturated(PlayerData::KeyCount() + std::int64_t{1}));
  // Tests for equality, so the listener is added by the key that reaches the target and not again
  // by a further one.
  if (PlayerData::KeyCount() == _targetKeyCount)
    Nav::Panel()->Closed.Add(this, &SurpriseBoxController::OnPanelClosed);
}

void SurpriseBoxController::RemoveBubble() {
  InGamePanel::KeyCollected.RemoveAll(this);
  InGamePanel::BubbleExploded.RemoveAll(this);
  // Needs a live `_keyBubble`. The panel events are subscribed only while there is one, and
  // `OnMiniGameCompleted` checks before it calls.
  std::exchange(_keyBubble, nullptr)->Object().Destroy();
  _isKeyTransitionActive = false;
}

void SurpriseBoxController::OnPanelClosed(const std::string& content) {
  // Other panels may close first; the listener stays until the game-over panel does.
  if (content != ContentTypes::GameOverPanel) return;
  Nav::Panel()->Closed.RemoveAll(this);
  Open();
}

void SurpriseBoxController::Open() {
  std::vector<SurpriseBoxData> prizes = DrawPrizes();

  const Ref<InputController> input = InputController::Instance();
  // Input goes off before the block is set, and `OnBoxesClosed` lifts the block before it turns
  // input on, so both toggles happen outside the block.
  input->ToggleInput(false);
  input->InputStateChanged.Add(this, &SurpriseBoxController::OnInputStateChanged);
  input->BlockStateChanges = true;
  Nav::Popup()->Register(std::make_shared<SurpriseBoxPopupParams>(
      std::move(prizes), Action<>(this, &SurpriseBoxController::OnBoxesClosed)));
}

std::vector<SurpriseBoxData> SurpriseBoxController::DrawPrizes() const {
  std::vector<SurpriseBoxData> prizes;
  for (int i = 0; i < SurpriseBoxCount; ++i) {
    // Each draw uses the full table, so prizes can repeat. A base of 50 at level 4 with a factor
    // of 0.5 gives 100 coins.
    const SurpriseBoxData base = WeightedRandomHelper::GetRandom(_initialCoinValues);
    const auto forLevel = static_cast<float>(std::int64_t{base.PrizeAmount} * PlayerData::Level());
    prizes.emplace_back(RoundToInt(_coinMultiplicationCoef * forLevel), base.Probability, false);
  }
  return prizes;
}

void SurpriseBoxController::OnInputStateChanged(bool state) {
  if (state) InputController::Instance()->ToggleInput(false);
}

void SurpriseBoxController::OnBoxesClosed() {
  const Ref<InputController> input = InputController::Instance();
  // Must come before `ToggleInput(true)`, or `OnInputStateChanged` could answer it by switching
  // the input off again.
  input->InputStateChanged.Remove(this, &SurpriseBoxController::OnInputStateChanged);
  input->BlockStateChanges = false;
  input->ToggleInput(true);
  // Set to 0 rather than lowered by the target, so keys beyond the target are spent too.
  PlayerData::SetKeyCount(0);
}

}  // namespace gc
