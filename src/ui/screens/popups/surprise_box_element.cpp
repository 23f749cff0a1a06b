/*
 * Runs one chest from its idle rattle to the prize. Initialize must set the amount and the kind of
 * box; a tap or a watched video then only raises BoxSelected, and the listener answers with
 * OpenBox or Shake. The idle rattle turns the chest image and the refusal turns the whole element,
 * so stopping one leaves the other alone. The rattle and the ad listener last from OnEnable to
 * OnDisable.
 */
#include "ui/screens/popups/surprise_box_element.h"

#include "engine/tween/sequence.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/overlays/no_internet_overlay.h"
#include "ui/screens/widgets/rewarded_button_behaviour.h"

namespace gc {
namespace {

constexpr float kIdleRestSeconds = 2.8f;
constexpr float kIdleShakeSeconds = 0.8f;
constexpr Vec3 kIdleShakeDegrees{10};

constexpr Vec3 kRefusalDegrees{0, 0, 7};
constexpr float kRefusalSwingSeconds = 0.08f;
// Single swings of 0.08 s, so a refusal takes 0.32 s.
constexpr int kRefusalSwings = 4;

// Killing a tween halfway would leave the object tilted, so the rotation is cleared too.
void StandStill(SceneObject& object) {
  Tween::KillAll(object);
  object.SetLocalRotation({});
}

}  // namespace

GC_COMPONENT(SurpriseBoxElement);

void SurpriseBoxElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("backgroundImage", _backgroundImage);
  fields.Require("regularBgSprite", _regularBgSprite);
  fields.Require("rewardedBgSprite", _rewardedBgSprite);
  fields.Require("chestImage", _chestImage);
  fields.Require("moneyContainer", _moneyContainer);
  fields.Require("moneyAmountText", _moneyAmountText);
  fields.Require("adImage", _adImage);
  fields.Require("glowParticle", _glowParticle);
  fields.Require("regularButton", _regularButton);
  fields.Require("rewardedButton", _rewardedButton);
  fields.Add("shakeWaitTime", _shakeWaitTime);
}

void SurpriseBoxElement::OnCreate() {
  _regularButton->Clicked.Add(this, &SurpriseBoxElement::OnSurpriseBoxClicked);
  _rewardedButton->GetButton()->Clicked.Add(this, &SurpriseBoxElement::OnRewardedButtonClicked);
}

void SurpriseBoxElement::OnEnable() {
  _rewardedButton->AdResulted.Add(this, &SurpriseBoxElement::OnAdResulted);
  StartIdleShake();
}

void SurpriseBoxElement::OnDisable() {
  _rewardedButton->AdResulted.RemoveAll(this);
  StandStill(*_chestImage);
}

void SurpriseBoxElement::Initialize(const SurpriseBoxData& data) {
  // Undoes what OpenBox left behind, along with ShowPrize below, so that the same element can
  // serve another round.
  _isOpened = false;
  _amount = data.PrizeAmount;
  _moneyAmountText->SetText(fmt::format("+{}", _amount));
  ShowPrize(false);

  _backgroundImage->SetSprite(data.IsRewarded ? _rewardedBgSprite : _regularBgSprite);
  _regularButton->Object().SetActive(!data.IsRewarded);
  _rewardedButton->Object().SetActive(data.IsRewarded);
  _adImage->SetActive(data.IsRewarded);
}

void SurpriseBoxElement::OnRewardedButtonClicked() {
  if (!NoInternetOverlay::OpenIfOffline()) _rewardedButton->StartRewarded();
}

void SurpriseBoxElement::OnAdResulted(bool watched) {
  if (!watched) return;
  // The box is paid for now; hiding the button keeps a second video from being started for it.
  _rewardedButton->Object().SetActive(false);
  BoxSelected.Raise(*this, _amount, true);
}

void SurpriseBoxElement::OpenBox() {
  // Set before the reveal, so a Shake during that wait is already ignored.
  _isOpened = true;
  KvxVibrationController::Vibrate(VibrationIntensity::Soft);
  _glowParticle->Play();
  _adImage->SetActive(false);
  // The chest stays in view for this quarter of a second while the glow plays, and then gives way
  // to the money.
  After(kRevealSeconds, [this] {
    KvxVibrationController::Vibrate(VibrationIntensity::Soft);
    ShowPrize(true);
  });
}

void SurpriseBoxElement::ShowPrize(bool shown) {
  _chestImage->SetActive(!shown);
  _moneyContainer->SetActive(shown);
}

void SurpriseBoxElement::Shake() {
  if (_isOpened) return;

  // A refusal may come while the last one still swings; this starts it afresh from upright.
  StandStill(Object());
  // Four yoyo swings end where they began, at -7 degrees, so the completion has to set the element
  // upright.
  Tween::LocalRotateBetween(Object(), -kRefusalDegrees, kRefusalDegrees, kRefusalSwingSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(kRefusalSwings, LoopType::Yoyo)
      .SetClock(TweenClock::Real)
      .OnComplete(this, [this] { StandStill(Object()); });
}

void SurpriseBoxElement::StartIdleShake() {
  // One round is 2.8 s of rest and 0.8 s of shaking, 3.6 s in all. The real clock keeps it going
  // when game time is slowed or paused.
  Sequence(_chestImage)
      .AppendInterval(kIdleRestSeconds)
      .Append(Tween::ShakeRotation(_chestImage, kIdleShakeDegrees, kIdleShakeSeconds))
      .SetDelay(static_cast<float>(_shakeWaitTime))
      .SetLoops(Tween::kForever)
      .SetClock(TweenClock::Real);
}

}  // namespace gc
