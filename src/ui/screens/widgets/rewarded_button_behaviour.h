#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "services/ads/kvx_ad_controller.h"

namespace gc {

/// Plays a rewarded video for the button of its object, and turns the ads' events into one result. The screen
/// that owns the button checks the connection and calls `StartRewarded`.
class RewardedButtonBehaviour : public Component {
 public:
  /// With whether the video was watched; once for each start. A watched video leaves the button switched off.
  Event<bool> AdResulted;

  void Describe(Fields& fields) override;

  /// A start that is still waiting for its result is forgotten.
  void StartRewarded();
  /// The same, and `onResult` hears of this start's result only.
  void StartRewarded(Action<bool> onResult);

  Ref<Button> GetButton() const { return Get<Button>(); }
  bool IsInteractable() const { return GetButton()->IsInteractable(); }
  void ToggleRewardedButton(bool interactable) { GetButton()->SetInteractable(interactable); }

 protected:
  void OnEnable() override { ToggleRewardedButton(true); }

 private:
  Routine CheckStart();
  void OnAdStarted(AdFormat format);
  void OnPauseStateChanged(bool paused);
  void OnAdRequestResult(AdFormat format, AdNetworkResult result);
  void OnAdFinished(AdFormat format, AdUserResult result);
  void Finish(bool watched);
  void StopWaitingForStart();
  void StopListening();

  std::string _reason;  ///< The placement's name.
  RoutineHandle _startCheck;
  Subscription _resultListener = Subscription::None;
};

}  // namespace gc
