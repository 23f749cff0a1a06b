#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "services/ads/kvx_ad_controller.h"

namespace gc {

/// A VIP's offer: double pay for a video. It stays up until the video was watched or the player declines.
class VipScreenElement : public Component {
 public:
  /// True after a watched video, false when declined. A video that fails or is cut short raises nothing.
  Event<bool> RewardedResult;

  void Describe(Fields& fields) override;

  void ToggleVipScreen(bool shown) { _rewardedScreen->SetActive(shown); }
  void ToggleRewardedButton(bool interactable) { _rewardedButton->SetInteractable(interactable); }
  void StartRewarded();
  void RejectOffer() { RewardedResult.Raise(false); }

 protected:
  void OnCreate() override;

 private:
  void OnAdRequestResult(AdFormat format, AdNetworkResult result);
  void OnAdFinished(AdFormat format, AdUserResult result);
  void StopListening();

  std::string _reason;  ///< The placement's name.
  Ref<Button> _rewardedButton;
  Ref<Button> _closeButton;
  Ref<SceneObject> _rewardedScreen;
};

}  // namespace gc
