/*
 * Shows banners, interstitials and rewarded videos through the platform's ad mediation, and turns
 * its callbacks into events for the game. A banner asked for too early is remembered in a flag. A
 * rewarded video that is still caching starts a wait, which ends in a show when a fill arrives or
 * in NotAvailable at the time-out. Every show of a rewarded video makes a Viewing, which carries
 * the reason and the reward through to the result reported after closing.
 */
#include "platform/platform.h"
#include "services/ads/kvx_ad.h"

namespace gc::KorvaxAd {
namespace {

/// The reward may be reported after the video has closed.
constexpr float kSecondsUntilRewardedResult = 0.2f;

}  // namespace

void KvxAd::StartBannerAd() {
  // The checks sit inside the callback, so they judge the state at the moment it runs, not at the
  // moment of the call.
  const auto start = [this] {
    if (!IsBannerActive()) {
      kLog.Error("Banners are DISABLED");
    } else if (!IsBannerReady()) {
      kLog.Error("Banner is NOT available yet!");
      _showBannerOnLoad = true;
    } else if (IsBannerCaching()) {
      kLog.Debug("Set ShowBannerOnLoad");
      _showBannerOnLoad = true;
    } else {
      kLog.Debug("Show Banner");
      SetBannerVisible(true);
    }
  };
  _initialized.WhenOpen({this, start});
}

void KvxAd::ToggleBannerVisibility(bool show) {
  kLog.Debug(fmt::format("Toggle Banner: {}", BoolText(show)));
  if (show && !IsBannerActive()) return kLog.Warning("Banner is disabled");

  // Hiding clears the flag as well, so an earlier wish to show does not outlive it.
  _showBannerOnLoad = show;
  if (!IsBannerReady()) {
    kLog.Debug("Banner is NOT available yet!");
  } else if (show && IsBannerCaching()) {
    // Only showing waits for a caching banner; hiding goes on to the mediation at once.
    kLog.Debug("Waiting for banner ready");
  } else {
    kLog.Debug(show ? "Show Banner" : "Hide Banner!");
    SetBannerVisible(show);
  }
}

void KvxAd::SetBannerVisible(bool visible) {
  Platform::GetAdMediation().ShowBanner(_adUnit.BannerKey, visible);
  // Auto-refresh follows visibility, so a hidden banner does not go on refreshing.
  Platform::GetAdMediation().SetBannerAutoRefresh(_adUnit.BannerKey, visible);
  _isBannerVisible = visible;
  BannerVisibilityStateChanged.Raise(visible);
}

// True means that a show has been scheduled, not that the ad has appeared; OnInterstitialShown
// reports that.
bool KvxAd::StartInterstitialAd() {
  if (!IsInterstitialActive()) {
    kLog.Error("Interstitials are DISABLED");
    return false;
  }
  // An ad that is still caching counts as an attempt too, although only a ready one goes on to be
  // shown.
  if (IsInterstitialReady() || IsInterstitialCaching()) InterstitialStartAttempted.Raise();
  if (!IsInterstitialReady()) {
    kLog.Error("Interstitial is NOT available yet!");
    return false;
  }

  After(Clock::kPhysicsStep, [this] {
    UseAdUnit(_adUnit.InterstitialKey);
    Platform::GetAdMediation().ShowInterstitial(_adUnit.InterstitialKey);
  });
  return true;
}

void KvxAd::OnInterstitialShown(const std::string& /*adUnitId*/) {
  kLog.Info("Interstitial Shown");
  ReportWatched(AdFormat::Interstitial);
  AdStarted.Raise(AdFormat::Interstitial);
}

void KvxAd::OnInterstitialDismissed(const std::string& /*adUnitId*/) {
  kLog.Info("Interstitial Dismissed");
  EnqueueInterstitial();
  // Nothing is granted for an interstitial, so every dismissal counts as Watched.
  AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
}

void KvxAd::StartRewardedVideo(const std::string& reason) {
  if (!IsRewardedVideoActive()) {
    kLog.Warning("Rewarded Video is disabled");
    AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
    return;
  }

  // Kept in a field because the show may come only after a wait. A second request during that wait
  // replaces it, and the video then runs under the later reason.
  _rewardedVideoReason = reason;
  if (IsRewardedVideoReady()) return ShowRewardedVideo();

  if (IsRewardedVideoCaching()) {
    WaitForRewardedVideo();
  } else {
    AnnounceWatchable();
    AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
  }
  kLog.Debug("Rewarded Video is NOT available yet!");
}

void KvxAd::ShowRewardedVideo() {
  // Made before the show, as the callbacks write to it. Each show gets its own object, because the
  // delayed result of the last one may still be holding the old one.
  _viewing = std::make_shared<Viewing>(Viewing{.reason = _rewardedVideoReason});
  Platform::GetAdMediation().ShowRewardedVideo(_adUnit.RewardedKey);
  UseAdUnit(_adUnit.RewardedKey);
}

/// A wait that begins during another takes its place.
void KvxAd::WaitForRewardedVideo() {
  kLog.Debug("Waiting for rewarded video to fill");
  _isWaitingForRewardedVideo = true;
  StartedToWaitForRewardedVideo.Raise();

  // The number tells this wait from later ones. With a time-out of 10 seconds and waits begun at 0
  // and 4, the timer at 10 finds number 1 against a count of 2 and does nothing; the one at 14
  // gives up.
  After(static_cast<float>(_rewardedVideoWaitTimeout), [this, wait = ++_waitCount] {
    if (_isWaitingForRewardedVideo && wait == _waitCount) GiveUpWaiting();
  });
  // An earlier wait may still be subscribed; removing first keeps the handler from running twice
  // for one result.
  AdRequestResult.Remove(this, &KvxAd::OnRequestResultWhileWaiting);
  AdRequestResult.Add(this, &KvxAd::OnRequestResultWhileWaiting);
}

/// After a load that failed, the wait runs on to its time-out.
void KvxAd::OnRequestResultWhileWaiting(AdFormat format, AdNetworkResult result) {
  if (format != AdFormat::RewardedVideo) return;

  // The first rewarded result ends the listening, whatever it is.
  AdRequestResult.Remove(this, &KvxAd::OnRequestResultWhileWaiting);
  if (result != AdNetworkResult::Fill) return;

  kLog.Debug("Rewarded result is fill.");
  _isWaitingForRewardedVideo = false;
  StoppedToWaitForRewardedVideo.Raise();
  kLog.Debug("Showing rewarded video");
  ShowRewardedVideo();
}

void KvxAd::GiveUpWaiting() {
  _isWaitingForRewardedVideo = false;
  kLog.Debug(
      fmt::format("Dismiss fail error: Rewarded Video Timeout with {} seconds", _rewardedVideoWaitTimeout));
  // This also reaches OnRequestResultWhileWaiting if it is still subscribed, which then
  // unsubscribes and, as this is no Fill, shows nothing.
  AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
  AnnounceWatchable();
  AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
}

void KvxAd::OnRewardedVideoShown(const std::string& /*adUnitId*/) {
  kLog.Info("Rewarded Video Shown");
  ReportWatched(AdFormat::RewardedVideo);
  AdStarted.Raise(AdFormat::RewardedVideo);
}

void KvxAd::OnRewardReceived(const std::string& /*adUnitId*/, const std::string& /*label*/,
                             float /*amount*/) {
  kLog.Info("Rewarded Video Received Reward");
  _viewing->isRewardGranted = true;
}

void KvxAd::OnRewardedVideoClicked(const std::string& /*adUnitId*/) {
  kLog.Warning("Rewarded Video Clicked");
}

void KvxAd::OnRewardedVideoClosed(const std::string& /*adUnitId*/) {
  kLog.Info("Rewarded Video Closed");
  EnqueueRewardedVideo();
  // The callback holds the Viewing itself, so a new show cannot change this result. A reward
  // reported 0.1 seconds after closing still gives Watched; one after 0.3 seconds comes too late,
  // and the result is Aborted.
  After(kSecondsUntilRewardedResult, [this, viewing = _viewing] {
    const AdUserResult result = viewing->isRewardGranted ? AdUserResult::Watched : AdUserResult::Aborted;
    kLog.Debug(fmt::format("Rewarded Video Watch State {}", EnumName(result)));
    AdFinished.Raise(AdFormat::RewardedVideo, result);
    RewardedVideoFinished.Raise(viewing->reason, result);
  });
}

void KvxAd::OnRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error) {
  kLog.Error("Rewarded Video Failed to play. Error: " + error);
  // If a close is reported for this viewing as well, it then gives Aborted.
  _viewing->isRewardGranted = false;
  UseAdUnit(adUnitId);
  RemoveFromCache(adUnitId);
  kLog.Debug("Enqueue rewarded video");
  EnqueueRewardedVideo();
  AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Error);
}

}  // namespace gc::KorvaxAd
