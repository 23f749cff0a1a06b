/*
 * Puts a cooldown in front of interstitials and hands the other requests on to `KvxAd`. `OnAwake`
 * connects the events, then `OnStart` sets the first cooldown and enables the ads.
 * `StartInterstitial` compares the clock with `_nextInterstitalDate`, which `OnAdFinished` moves
 * on after each watched interstitial. That date lives in memory, so every run begins with a new
 * cooldown, while the count of shown interstitials and the first-run mark are kept in `Settings`.
 */
#include "services/ads/kvx_ad_controller.h"

#include <limits>

#include "engine/storage/settings.h"
#include "foundations/internet_connection_controller.h"
#include "services/ads/kvx_ad.h"

namespace gc::KorvaxAd {
namespace {

using DateTimeExtensions::ToGeneralText;
using std::chrono::seconds;

constexpr int kDefaultCooldown = 30;
constexpr int kDefaultFirstSessionCooldown = 120;
constexpr char kIsFirstSessionKey[] = "gmAdIsFirstTime";
constexpr char kIsAdsActiveKey[] = "gmIsAdsActive";
constexpr char kShownInterstitialCountKey[] = "gmShownInterstitialCount";

const KvxLog kLog("KvxAdController", DebugLevels::Debug);

// Passes each raise of `from` on to `to` with the same arguments. The handler holds `to` by
// reference, so `to` must outlive it; the targets used here are static members.
template <class... Args>
void Relay(const Component* owner, Event<Args...>& from, Event<Args...>& to) {
  from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace

GC_COMPONENT(KvxAdController);

Ref<KvxAd> KvxAdController::Ads() const { return Get<KvxAd>(); }

void KvxAdController::OnAwake() {
  KvxAd& ads = *Ads();
  // Not relayed like the rest, because the cooldown has to be updated before the game hears of the
  // result. `OnAdFinished` raises the static event itself.
  ads.AdFinished.Add(this, &KvxAdController::OnAdFinished);
  Relay(this, ads.AdRequestResult, AdRequestResult);
  Relay(this, ads.AdStarted, AdStarted);
  Relay(this, ads.RewardedVideoFinished, RewardedVideoFinished);
  Relay(this, ads.BannerVisibilityStateChanged, BannerVisibilityStateChanged);
  Relay(this, ads.RewardedVideoWatchableStateChanged, RewardedVideoWatchableStateChanged);
  Relay(this, ads.InterstitialStartAttempted, InterstitialStartAttempted);
  Relay(this, ads.StartedToWaitForRewardedVideo, StartedToWaitForRewardedVideo);
  Relay(this, ads.StoppedToWaitForRewardedVideo, StoppedToWaitForRewardedVideo);
}

void KvxAdController::OnStart() {
  Object().KeepAcrossScenes();
  kLog.Debug("KvxAdController Start");

  _interstitialCooldown.emplace("interstitialCooldown", kDefaultCooldown);
  _interstitialCooldownForFirstSession.emplace("postponeInterstitialsOnFirstSession",
                                               kDefaultFirstSessionCooldown);
  // Only the presence of the key counts, not its value. The first run finds none, stores it and
  // takes the longer cooldown, 120 seconds by default; later runs take the usual one, 30 by
  // default.
  if (Settings::HasKey(kIsFirstSessionKey)) {
    StartInitialCooldown(*_interstitialCooldown, "InterstitialCooldown");
  } else {
    Settings::SetInt(kIsFirstSessionKey, 0);
    StartInitialCooldown(*_interstitialCooldownForFirstSession, "InterstitialCooldownForFirstSession");
  }
  // Comes after the cooldown is set. Until then `_nextInterstitalDate` is the minimum date, which
  // holds no interstitial back.
  InitializeAds();
}

/// A remote value that arrives later moves the cooldown's end, as if it had been known from the start.
void KvxAdController::StartInitialCooldown(RemoteInt& cooldown, std::string_view name) {
  const seconds initial(cooldown.Value());
  if (!cooldown.IsUpdated()) {
    kLog.Debug(fmt::format("{} not updated yet. Wait for update", name));
    cooldown.ValueUpdated.AddOnce(this, [this, &cooldown, initial] {
      // The date is shifted by the difference, not counted again from now. If a run started at
      // 12:00:00 with 30 seconds and the remote value turns out to be 45, the end moves from
      // 12:00:30 to 12:00:45; with 20 it moves back to 12:00:20.
      const seconds difference = seconds(cooldown.Value()) - initial;
      _currentInterstitialCooldown += difference.count();
      _nextInterstitalDate += difference;
      kLog.Debug(fmt::format("Cooldown Dif: {}, NextInterstitalDate: {}", difference.count(),
                             ToGeneralText(_nextInterstitalDate)));
    });
  }

  _currentInterstitialCooldown = cooldown.Value();
  _nextInterstitalDate = Clock::UtcNow() + initial;
  kLog.Debug(fmt::format("InterstitialInitialCooldown: {}, NextInterstitalDate: {}", initial.count(),
                         ToGeneralText(_nextInterstitalDate)));
}

void KvxAdController::InitializeAds() { Ads()->EnableAds(IsAdsActive(), IsAdsActive(), true); }

void KvxAdController::StartBanner() {
  kLog.Debug("Starting Banner");
  Ads()->StartBannerAd();
}

std::string KvxAdController::StartInterstitial() {
  // Starting an interstitial doesn't touch the cooldown; that waits for the `Watched` result. An
  // attempt that fails therefore costs no waiting time, and the next call may try again at once.
  if (IsInterstitialInCooldown()) {
    kLog.Warning(
        fmt::format("Interstitial can't be watched now. Wait {} seconds.", RemainingInterstitialCooldown()));
    InterstitialCantBeWatched.Raise();
    _lastStartInterstitialResult = StartInterstitialResult::OnCooldown;
  } else if (Ads()->StartInterstitialAd()) {
    kLog.Info("Interstitial can be watched now: " + ToGeneralText(_nextInterstitalDate));
    _lastStartInterstitialResult = StartInterstitialResult::AdStarted;
  } else {
    _lastStartInterstitialResult = StartInterstitialResult::AdFailed;
  }
  return _lastStartInterstitialResult;
}

void KvxAdController::StartRewarded(const std::string& reason) {
  kLog.Info("Starting rewarded video with reason: " + reason);
  Ads()->StartRewardedVideo(reason);
}

void KvxAdController::OnAdFinished(AdFormat format, AdUserResult result) {
  if (format == AdFormat::Interstitial && result == AdUserResult::Watched) {
    // The value is read anew each time, so a remote change counts from the next watched
    // interstitial. The default covers an ad that finishes before `OnStart` has created the
    // variable.
    _currentInterstitialCooldown = _interstitialCooldown ? _interstitialCooldown->Value() : kDefaultCooldown;
    _interstitialLastShownAt = Clock::UtcNow();
    _nextInterstitalDate = _interstitialLastShownAt + seconds(_currentInterstitialCooldown);
    // At the largest int the count stays put, since adding one would overflow.
    if (ShownInterstitialCount() < std::numeric_limits<int>::max()) {
      SetShownInterstitialCount(ShownInterstitialCount() + 1);
    }
    kLog.Info("Next time interstitial will be watched: " + ToGeneralText(_nextInterstitalDate));
  }
  // Raised for every format and result, and last, so listeners that ask for the cooldown or the
  // count get the new values.
  AdFinished.Raise(format, result);
}

void KvxAdController::ToggleBannerVisibility(bool toggle) {
  // Without a `KvxAd` on the object the call does nothing.
  if (!Ads()) return;

  kLog.Warning(fmt::format("Toggle Banner: {}", BoolText(toggle)));
  Ads()->ToggleBannerVisibility(toggle && InternetConnectionController::HasConnection());
}

void KvxAdController::ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial,
                                bool shouldRemoveRewarded) {
  Ads()->RemoveAds(shouldRemoveBanner, shouldRemoveInterstitial, shouldRemoveRewarded);
}

void KvxAdController::DisableAllAds() { Ads()->DisableAllAds(); }

bool KvxAdController::IsBannerReady() const { return Ads()->IsBannerReady(); }
bool KvxAdController::IsInterstitialReady() const { return Ads()->IsInterstitialReady(); }
bool KvxAdController::IsRewardedVideoReady() const { return Ads()->IsRewardedVideoReady(); }
bool KvxAdController::IsBannerCaching() const { return Ads()->IsBannerCaching(); }
bool KvxAdController::IsInterstitialCaching() const { return Ads()->IsInterstitialCaching(); }
bool KvxAdController::IsRewardedVideoCaching() const { return Ads()->IsRewardedVideoCaching(); }
bool KvxAdController::IsBannerVisible() const { return Ads()->IsBannerVisible(); }
bool KvxAdController::IsRewardedVideoWatchable() const { return Ads()->IsRewardedVideoWatchable(); }

// A key that was never stored counts as 1, so ads are on by default. Any stored value other than 1
// turns banners and interstitials off at the next `InitializeAds`.
bool KvxAdController::IsAdsActive() const { return Settings::GetInt(kIsAdsActiveKey, 1) == 1; }

int KvxAdController::ShownInterstitialCount() const { return Settings::GetInt(kShownInterstitialCountKey); }

void KvxAdController::SetShownInterstitialCount(int count) {
  Settings::SetInt(kShownInterstitialCountKey, count);
}

double KvxAdController::RemainingInterstitialCooldown() const {
  // Fractions are kept: 30 seconds after a start at 10:00:00, asked for at 10:00:17.5, leave 12.5,
  // and at 10:00:31 the result is -1.
  return std::chrono::duration<double>(_nextInterstitalDate - Clock::UtcNow()).count();
}

}  // namespace gc::KorvaxAd
