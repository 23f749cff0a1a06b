/*
 * Swings an arrow over the bonus areas and turns its resting place into a multiplier. Open stores
 * the callback and starts the swing; the multiply button holds the arrow and starts a video, whose
 * result either closes the element with the area's reward or sets the arrow swinging again.
 * Declining closes it with 1. Both ways out pass through Close, which is where the callback runs.
 */
#include "ui/screens/panels/multiply_element.h"

#include "engine/tween/tween.h"
#include "foundations/kvx_log.h"
#include "ui/screens/overlays/no_internet_overlay.h"
#include "ui/screens/widgets/rewarded_button_behaviour.h"

namespace gc {
namespace {

const KvxLog kLog("MultiplyElement", DebugLevels::Debug);

constexpr float kSwingSeconds = 0.8f;
constexpr float kNoThanksWaitSeconds = 1;

}  // namespace

GC_COMPONENT(MultiplyElement);

const BonusArea& MultiplyElement::AreaAt(float angle) {
  for (const BonusArea& area : bonusAreas) {
    if (area.IsArrowInArea(angle)) return area;
  }
  // For angles beyond the areas: 45 gives the first one, with 2, and -45 the last, with 5.
  return angle > 0 ? bonusAreas.front() : bonusAreas.back();
}

void MultiplyElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("multiplyButton", _multiplyButton);
  fields.Require("noThanksButton", _noThanksButton);
  fields.Add("inputBlocker", _inputBlocker);
  fields.Require("gauge", _gauge);
  fields.Add("easeType", _easeType);
  fields.Require("rewardedButton", _rewardedButton);
  fields.Add("startingRotation", _startingRotation);
  fields.Add("endingRotation", _endingRotation);
}

void MultiplyElement::OnCreate() {
  _multiplyButton->Clicked.Add(this, &MultiplyElement::MultiplyButtonPressed);
  _noThanksButton->Clicked.Add(this, &MultiplyElement::NoThanks);
}

void MultiplyElement::Open(MultiplerDelegate onComplete) {
  _multiplied = std::move(onComplete);
  _gauge->SetLocalEulerAngles({0, 0, _startingRotation});
  Swing();

  if (_inputBlocker) _inputBlocker->SetActive(false);
  _multiplyButton->Object().SetActive(true);
  Object().SetActive(true);
  _rewardedButton->ToggleRewardedButton(true);
  _noThanksButton->SetInteractable(true);
  _noThanksButton->Object().SetActive(false);
  StartRoutine(ShowNoThanksLater());
}

Routine MultiplyElement::ShowNoThanksLater() {
  co_await RealSeconds(kNoThanksWaitSeconds);
  _noThanksButton->Object().SetActive(true);
}

void MultiplyElement::Swing() {
  // Ends a swing that may still run, so that two tweens never turn the arrow at once. The new one
  // begins at the starting rotation, not where the arrow was held.
  Tween::KillAll(_gauge);
  Tween::LocalRotateBetween(_gauge, {0, 0, _startingRotation}, {0, 0, _endingRotation}, kSwingSeconds)
      .SetEase(_easeType)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MultiplyElement::MultiplyButtonPressed() {
  // Checked before Stop, so the arrow keeps swinging behind the overlay when offline.
  if (NoInternetOverlay::OpenIfOffline()) return;

  kLog.Debug("Multiply Button Pressed, Starting Rewarded Ad");
  Stop();
  _rewardedButton->StartRewarded({this, &MultiplyElement::OnAdResulted});
}

void MultiplyElement::Stop() {
  Tween::KillAll(_gauge);
  // Keeps the player from declining while the video's result is pending; OnAdResulted enables the
  // button again if it was not watched.
  _noThanksButton->SetInteractable(false);
}

void MultiplyElement::OnAdResulted(bool watched) {
  kLog.Debug(fmt::format("OnAdResulted watched:{}", BoolText(watched)));
  _noThanksButton->SetInteractable(!watched);
  if (watched) {
    // DeltaAngle turns the reading into the signed range of the areas: 350 becomes -10, which lies
    // on an edge and gives 3.
    Close(static_cast<float>(AreaAt(DeltaAngle(0, _gauge->LocalEulerAngles().z)).RewardAmount));
  } else {
    Swing();
  }
}

void MultiplyElement::NoThanks() {
  Stop();
  Close(1);
  Object().SetActive(false);
}

void MultiplyElement::Close(float multiplier) {
  // Stops ShowNoThanksLater as well, which could otherwise bring the button back after it is
  // hidden below.
  StopAllRoutines();
  _multiplyButton->Object().SetActive(false);
  _noThanksButton->Object().SetActive(false);
  _rewardedButton->ToggleRewardedButton(false);
  // Comes last, when the buttons are already hidden. After NoThanks the object itself is still
  // active at this point.
  _multiplied(multiplier);
}

}  // namespace gc
