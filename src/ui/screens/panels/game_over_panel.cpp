/*
 * Runs the end of a level from its result to the caller's RewardClaimed. On a win the gauge hands
 * a multiplier to OnScoreMultiplied, which books the extra pay and then claims, and the claim
 * starts the coin flight. On a loss the claim button is enough, and a short pause replaces the
 * flight. The earned sum is redrawn on each update, so a glide needs only a new goal.
 */
#include "ui/screens/panels/game_over_panel.h"

#include "game/models/player_data.h"

namespace gc {
namespace {

// Pauses, in real seconds.
constexpr float kAfterMultiplierSeconds = 1;
constexpr float kAfterCoinsSeconds = 1;
constexpr float kAfterDefeatSeconds = 0.3f;

}  // namespace

GC_COMPONENT(GameOverPanel);

void GameOverPanel::Describe(Fields& fields) {
  PanelView::Describe(fields);
  fields.Require("successContainer", _successContainer);
  fields.Require("defeatContainer", _defeatContainer);
  fields.Require("earnedMoneyView", _earnedMoneyView);
  fields.Require("collectStartTransform", _collectStartTransform);
  fields.Require("collectTargetTransform", _collectTargetTransform);
  fields.Require("screenBlocker", _screenBlocker);
  fields.Require("moneyIndicator", _moneyIndicator);
  fields.Require("moneyCollectAnimator", _moneyCollectAnimator);
  fields.Require("multiplyElement", _multiplyElement);
  fields.Require("claimButton", _claimButton);
}

void GameOverPanel::Open(const std::shared_ptr<PanelParams>& params) {
  PanelView::Open(params);
  _params = std::dynamic_pointer_cast<GameOverPanelParams>(params);
  if (!_params) {
    Log::Error("GameOverPanel needs to be opened with GameOverPanelParams!");
    return;
  }

  InitializeElements();
  if (_params->Success) _multiplyElement->Open({this, &GameOverPanel::OnScoreMultiplied});
  // Set for a loss too: it tells that the panel opened with the right params, not that the level
  // was won.
  IsSuccess = true;
}

void GameOverPanel::Close() {
  PanelView::Close();
  IsSuccess = false;
}

void GameOverPanel::InitializeElements() {
  _successContainer->SetActive(_params->Success);
  _defeatContainer->SetActive(!_params->Success);
  _earnedMoney.Set(_params->EarnedMoney);
  _earnedMoney.Show(*_earnedMoneyView);
  // The pay has been booked already, but the counter shows it only when its coins land.
  _moneyIndicator->InitializeValue(Saturated(std::int64_t{PlayerData::Money()} - _params->EarnedMoney));
  _screenBlocker->SetActive(false);
}

void GameOverPanel::OnScoreMultiplied(float multiplier) {
  const int multiplied = RoundToInt(static_cast<float>(_params->EarnedMoney) * multiplier);
  // The pay itself is booked already, so only the difference is added: 50 with a multiplier of 3
  // adds 100, and a multiplier of 1 adds nothing.
  PlayerData::AddMoney(std::int64_t{multiplied} - _params->EarnedMoney);
  PlayerData::Save();

  // Written to the shared params, so other holders of the object see the multiplied sum as well.
  _params->EarnedMoney = multiplied;
  _earnedMoney.GlideTo(multiplied);
  _screenBlocker->SetActive(true);
  // The pause lets the sum glide up before CollectCoins sends it to 0. With a multiplier of 1
  // there is no rise to wait for.
  After(multiplier > 1 ? kAfterMultiplierSeconds : 0, [this] { OnClaimButtonClicked(); });
}

void GameOverPanel::OnClaimButtonClicked() {
  _screenBlocker->SetActive(true);
  if (_params->Success) {
    CollectCoins();
  } else {
    FinishAfter(kAfterDefeatSeconds);
  }
}

void GameOverPanel::CollectCoins() {
  _earnedMoney.GlideTo(0);
  _moneyCollectAnimator->Object().SetPosition(_collectStartTransform->Position());
  _moneyCollectAnimator->SetTargetPosition(*_collectTargetTransform);
  // The first coin raises the counter to the full balance; the last one starts the closing pause.
  _moneyCollectAnimator->Move({this, [this] { _moneyIndicator->UpdateValue(PlayerData::Money()); }},
                              {this, [this] { FinishAfter(kAfterCoinsSeconds); }});
}

void GameOverPanel::FinishAfter(float seconds) { After(seconds, _params->RewardClaimed); }

}  // namespace gc
