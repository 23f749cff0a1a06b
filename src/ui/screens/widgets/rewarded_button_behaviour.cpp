/*
 * Asks the ad controller for a rewarded video and boils its events down to one `AdResulted`. If a
 * video is ready, the button is switched off and a timer guards against one that never starts; if
 * not, the request's result decides whether to go on waiting. Success, failure and timeout all end
 * in `Finish`.
 */
#include "ui/screens/widgets/rewarded_button_behaviour.h"

#include "foundations/kvx_log.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "services/tracker/remote_variable.h"

namespace gc {
namespace {

const KvxLog kLog("RewardedButtonBehaviour", DebugLevels::Debug);

/// Real seconds that a ready video gets to start in.
Global<RemoteFloat> rewardedStartTimeout{[] { return RemoteFloat("rewardedStartTimeout", 5); }};

}  // namespace

GC_COMPONENT(RewardedButtonBehaviour);

void RewardedButtonBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("reason", _reason);
}

// The last start's listener goes first, since it would otherwise hear this start's result. The new
// one is in place before the video is requested, so even a result raised during the request
// reaches it.
void RewardedButtonBehaviour::StartRewarded(Action<bool> onResult) {
  AdResulted.Remove(_resultListener);
  _resultListener = AdResulted.AddOnce(std::move(onResult));
  StartRewarded();
}

void RewardedButtonBehaviour::StartRewarded() {
  kLog.Debug("Start Rewarded");
  StopListening();
  KvxAdController::AdFinished.Add(this, &RewardedButtonBehaviour::OnAdFinished);
  KvxAdController::AdRequestResult.Add(this, &RewardedButtonBehaviour::OnAdRequestResult);

  const Ref<KvxAdController> ads = KvxAdController::Instance();
  // The timer runs only for a ready video. One that has yet to load may take longer, and
  // `OnAdRequestResult` reports its failure.
  if (ads->IsRewardedVideoReady()) {
    ToggleRewardedButton(false);
    kLog.Debug("** Waiting for Ad to Start **");
    KvxAdController::AdStarted.Add(this, &RewardedButtonBehaviour::OnAdStarted);
    KvxGmControllerBase::PauseStateChanged.Add(this, &RewardedButtonBehaviour::OnPauseStateChanged);
    _startCheck = Routines::Start(CheckStart());
  }
  ads->StartRewarded(_reason);
}

// Runs out unless `StopWaitingForStart` stops it first. With the default of 5, a video that has
// neither started nor paused the game after five seconds counts as aborted: the button comes back
// on and listeners get false.
Routine RewardedButtonBehaviour::CheckStart() {
  co_await RealSeconds(rewardedStartTimeout->Value());
  kLog.Debug("** Rewarded Ad Did not Started, Aborting **");
  OnAdFinished(AdFormat::RewardedVideo, AdUserResult::Aborted);
}

void RewardedButtonBehaviour::OnAdStarted(AdFormat format) {
  if (format != AdFormat::RewardedVideo) return;
  kLog.Debug("** On Ad Started = TRUE **");
  StopWaitingForStart();
}

void RewardedButtonBehaviour::OnPauseStateChanged(bool paused) {
  Log::Info("**** Application Paused : {}", BoolText(paused));
  // On a phone a video pauses the game as it takes over the screen.
  if (paused) StopWaitingForStart();
}

void RewardedButtonBehaviour::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  if (format != AdFormat::RewardedVideo) return;
  kLog.Debug(fmt::format("OnAdRequestResult: {}", EnumName(result)));
  KvxAdController::AdRequestResult.RemoveAll(this);
  // A fill is no result yet: `AdFinished` is still subscribed and brings the outcome.
  if (result != AdNetworkResult::Fill) Finish(false);
}

void RewardedButtonBehaviour::OnAdFinished(AdFormat format, AdUserResult result) {
  if (format != AdFormat::RewardedVideo) return;
  kLog.Debug(fmt::format("OnAdFinished:{}", EnumName(result)));
  Finish(result == AdUserResult::Watched);
}

// Raising comes last because a listener may start the next video at once. Cleaning up after it
// would remove that start's subscriptions and switch its button back on.
void RewardedButtonBehaviour::Finish(bool watched) {
  StopListening();
  ToggleRewardedButton(!watched);
  AdResulted.Raise(watched);
}

void RewardedButtonBehaviour::StopWaitingForStart() {
  _startCheck.Stop();
  KvxAdController::AdStarted.RemoveAll(this);
  KvxGmControllerBase::PauseStateChanged.RemoveAll(this);
}

void RewardedButtonBehaviour::StopListening() {
  StopWaitingForStart();
  KvxAdController::AdFinished.RemoveAll(this);
  KvxAdController::AdRequestResult.RemoveAll(this);
}

}  // namespace gc
