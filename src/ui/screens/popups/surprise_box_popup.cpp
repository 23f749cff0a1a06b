/*
 * Runs one round of chests from `Open` to `Close`. A tap comes in through `BoxSelected`, costs a
 * key and starts two delayed steps on the chosen box, the puff and the coins, and the coins end in
 * `Pay`. The last key leads either to the video offer or, after a watched video, to a timed close.
 * Closing and paying can finish in either order, so both call `SaveWhenSettled`, and the one that
 * comes later does the saving.
 */
#include "ui/screens/popups/surprise_box_popup.h"

#include "game/models/player_data.h"
#include "ui/navigation/nav.h"
#include "ui/screens/overlays/no_internet_overlay.h"
#include "ui/screens/popups/surprise_box_element.h"
#include "ui/screens/popups/surprise_box_keys_element.h"
#include "ui/screens/widgets/money_indicator.h"
#include "ui/screens/widgets/rewarded_button_behaviour.h"

namespace gc {
namespace {

// Real seconds after a box was chosen.
constexpr float kCoinsDelay = 0.85f;
// Counted from the same tap as `kCoinsDelay`, so the last box's coins set off 2.65 seconds before
// the popup starts to close.
constexpr float kLastBoxCloseDelay = 3.5f;

/// A puff goes by the clock, because one that the closing popup cuts short never reports its end.
constexpr float kPuffLifeSeconds = 2;

}  // namespace

GC_COMPONENT(SurpriseBoxPopup);

void SurpriseBoxPopup::Describe(Fields& fields) {
  PopupView::Describe(fields);
  fields.Require("surpriseBoxes", _surpriseBoxes);
  fields.Require("keys", _keys);
  fields.Require("rewardedVideoButton", _rewardedVideoButton);
  fields.Require("noThanksButton", _noThanksButton);
  fields.Require("noThanksButtonContainer", _noThanksButtonContainer);
  fields.Require("currencyElement", _currencyElement);
  fields.Require("puffParticle", _puffParticle);
  fields.Require("movingCrystal", _movingCrystal);
  fields.Add("noThanksWaitTime", _noThanksWaitTime);
}

void SurpriseBoxPopup::OnCreate() {
  _rewardedVideoButton->GetButton()->Clicked.Add(this, &SurpriseBoxPopup::OnRewardedButtonClick);
  _noThanksButton->Clicked.Add(this, &SurpriseBoxPopup::OnNoThanksButtonClicked);
}

void SurpriseBoxPopup::Open(const std::shared_ptr<PopupParams>& params) {
  _params = std::dynamic_pointer_cast<SurpriseBoxPopupParams>(params);
  if (!_params) Fail("the surprise boxes need SurpriseBoxPopupParams");
  PopupView::Open(params);

  for (std::size_t i = 0; i < _surpriseBoxes.size(); ++i) {
    // `at` throws if there are fewer data entries than boxes; surplus entries are ignored.
    _surpriseBoxes[i]->Initialize(_params->SurpriseBoxDataList.at(i));
    // Paired with the `RemoveAll` in `Close`. Without it, a second opening would handle each tap
    // twice.
    _surpriseBoxes[i]->BoxSelected.Add(this, &SurpriseBoxPopup::OnBoxSelected);
  }
  ShowKeys();
  _watchedRewarded = false;
  _currencyElement->InitializeValue(PlayerData::Money());
}

void SurpriseBoxPopup::Close() {
  // Its buttons can still be pressed while it shrinks.
  if (!_params) return;

  Clock::SetTimeScale(1);
  for (const Ref<SurpriseBoxElement>& box : _surpriseBoxes) box->BoxSelected.RemoveAll(this);
  // `_params` is null before the callback runs, so a `Close` made from inside the callback stops
  // at the check above. `SaveWhenSettled` also reads the null as "closed".
  std::exchange(_params, nullptr)->CallBack();
  // Does nothing while coins are still on their way; the last `Pay` saves then.
  SaveWhenSettled();
  PopupView::Close();
}

Ref<SurpriseBoxElement> SurpriseBoxPopup::GetBoxElement(Ref<SurpriseBoxElement> box) const {
  return std::ranges::find(_surpriseBoxes, box) != _surpriseBoxes.end() ? box : nullptr;
}

// Starts a round of keys, both at opening and after a watched video, and takes the offer's buttons
// away again.
void SurpriseBoxPopup::ShowKeys() {
  _keys->Reset();
  _remainingKey = SurpriseBoxKeysElement::kKeyCount;
  _rewardedVideoButton->Object().SetActive(false);
  _noThanksButtonContainer->SetActive(false);
  _noThanksButton->Object().SetActive(false);
}

// The key check comes before the opened check, so once the keys are gone even an opened box
// shakes. While keys remain, a tap on an opened box is ignored and costs nothing. A rewarded
// selection skips the key cost.
void SurpriseBoxPopup::OnBoxSelected(SurpriseBoxElement& box, int amount, bool isRewarded) {
  if (!isRewarded && _remainingKey == 0) {
    box.Shake();
    return;
  }
  if (box.IsOpened()) return;

  if (!isRewarded) {
    --_remainingKey;
    _keys->UseKey();
    // Keys won by the video are not the player's stored ones, so they leave the stored count
    // alone.
    if (!_watchedRewarded) SpendStoredKey();
  }
  box.OpenBox();
  // Counted at the tap and not when the coins start, so that a close in between still waits for
  // this prize before saving.
  ++_unpaidPrizes;

  const Ref<SceneObject> place = box.Object();
  After(SurpriseBoxElement::kRevealSeconds, [this, place] { Puff(*place); });
  After(kCoinsDelay, [this, place, amount] { FlyCoins(*place, amount); });
  // With three keys, the first two boxes leave 2 and 1 and stop here; the third leaves 0 and goes
  // on.
  if (_remainingKey > 0) return;

  _keys->Hide();
  StartRoutine(_watchedRewarded ? CloseAfterLastBox() : OfferRewarded());
}

// Stops at zero, so the stored count cannot turn negative when the popup hands out more keys than
// are stored.
void SurpriseBoxPopup::SpendStoredKey() {
  // Spent as it opens its box, and not only when the popup closes: a game that is quit with the boxes open
  // keeps their prizes, and must not open the same boxes again with the same keys at its next start.
  if (PlayerData::KeyCount() > 0) PlayerData::SetKeyCount(PlayerData::KeyCount() - 1);
}

void SurpriseBoxPopup::Puff(const SceneObject& box) {
  const Ref<ParticleSystem> puff =
      _puffParticle.Instantiate({.parent = Object(), .position = box.Position()});
  puff->Play();
  puff->Object().DestroyAfter(kPuffLifeSeconds);
}

void SurpriseBoxPopup::FlyCoins(const SceneObject& box, int amount) {
  const Ref<MovingCrystalAnimator> coins =
      _movingCrystal.Instantiate({.parent = Object(), .position = box.Position()});
  coins->SetTargetPosition(*_currencyElement->MovingMoneyTarget());
  // `Pay` does not look at `_params`, so coins that land after the popup began to close still
  // count.
  coins->Move({this, [this, amount] { Pay(amount); }}, {this, [coins] { coins->Object().Destroy(); }});
}

void SurpriseBoxPopup::Pay(int amount) {
  PlayerData::AddMoney(amount);
  // Must go down before `SaveWhenSettled`, which would otherwise still see this prize as unpaid
  // and skip the save.
  --_unpaidPrizes;
  SaveWhenSettled();
  _currencyElement->UpdateValue(PlayerData::Money());
  RewardClaimed.Raise();
}

// Closing with one prize in flight: `Close` finds a count of 1 and skips, then `Pay` brings it to
// 0 and saves. If all prizes land first, each `Pay` skips because `_params` is still set, and
// `Close` saves.
void SurpriseBoxPopup::SaveWhenSettled() const {
  if (!_params && _unpaidPrizes == 0) PlayerData::Save();
}

// The container appears together with the video button, but the button that declines stays hidden
// for `_noThanksWaitTime`.
Routine SurpriseBoxPopup::OfferRewarded() {
  _rewardedVideoButton->Object().SetActive(true);
  _noThanksButtonContainer->SetActive(true);
  _noThanksButton->Object().SetActive(false);
  co_await RealSeconds(_noThanksWaitTime);
  _noThanksButton->Object().SetActive(true);
}

Routine SurpriseBoxPopup::CloseAfterLastBox() {
  co_await RealSeconds(kLastBoxCloseDelay);
  Nav::Popup()->Close();
}

void SurpriseBoxPopup::OnRewardedButtonClick() {
  // Closing is tested first, so a late press neither starts a video nor opens the offline overlay
  // over a shrinking popup.
  if (!_params || NoInternetOverlay::OpenIfOffline()) return;
  _rewardedVideoButton->StartRewarded({this, &SurpriseBoxPopup::OnAdResulted});
}

void SurpriseBoxPopup::OnAdResulted(bool watched) {
  // The offer stays on screen, so the player can try again or decline.
  if (!watched) return;
  // From here on, boxes no longer use stored keys, and the last key closes the popup instead of
  // offering another video.
  _watchedRewarded = true;
  ShowKeys();
}

void SurpriseBoxPopup::OnNoThanksButtonClicked() { Nav::Popup()->Close(); }

}  // namespace gc
