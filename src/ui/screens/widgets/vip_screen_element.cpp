/*
 * Offers a rewarded video and reports the player's answer through `RewardedResult`. Accepting
 * subscribes to the ad controller's events and requests the video; a failed request or an
 * unfinished video only turns the button back on, so the player can try again or decline.
 */
#include "ui/screens/widgets/vip_screen_element.h"

#include "ui/screens/overlays/no_internet_overlay.h"

namespace gc {

GC_COMPONENT(VipScreenElement);

void VipScreenElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("reason", _reason);
  fields.Require("rewardedButton", _rewardedButton);
  fields.Require("closeButton", _closeButton);
  fields.Require("rewardedScreen", _rewardedScreen);
}

void VipScreenElement::OnCreate() {
  _rewardedButton->Clicked.Add(this, &VipScreenElement::StartRewarded);
  _closeButton->Clicked.Add(this, &VipScreenElement::RejectOffer);
}

void VipScreenElement::StartRewarded() {
  if (NoInternetOverlay::OpenIfOffline()) return;

  // A second press may come while a video is still loading, as the button is switched off only for
  // a ready one. Removing the old subscriptions first keeps each handler from running twice.
  StopListening();
  KvxAdController::AdFinished.Add(this, &VipScreenElement::OnAdFinished);
  KvxAdController::AdRequestResult.Add(this, &VipScreenElement::OnAdRequestResult);

  const Ref<KvxAdController> ads = KvxAdController::Instance();
  if (ads->IsRewardedVideoReady()) ToggleRewardedButton(false);
  ads->StartRewarded(_reason);
}

void VipScreenElement::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  if (format != AdFormat::RewardedVideo) return;
  KvxAdController::AdRequestResult.RemoveAll(this);
  // After a fill, `OnAdFinished` is still subscribed and takes over.
  if (result == AdNetworkResult::Fill) return;

  StopListening();
  ToggleRewardedButton(true);
}

void VipScreenElement::OnAdFinished(AdFormat format, AdUserResult result) {
  if (format != AdFormat::RewardedVideo) return;

  const bool watched = result == AdUserResult::Watched;
  // Done before raising, so that a listener finds no subscription left from this video.
  StopListening();
  ToggleRewardedButton(!watched);
  if (watched) RewardedResult.Raise(true);
}

void VipScreenElement::StopListening() {
  KvxAdController::AdFinished.RemoveAll(this);
  KvxAdController::AdRequestResult.RemoveAll(this);
}

}  // namespace gc
