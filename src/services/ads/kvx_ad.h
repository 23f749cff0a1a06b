#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "foundations/kvx_log.h"
#include "foundations/singleton_behaviour.h"
#include "platform/ad_mediation.h"
#include "services/ads/ad_models.h"
#include "services/ads/ad_units.h"

namespace gc {
namespace KorvaxAd {

/// Stands between the game and the ad mediation. It keeps one ad of each format loaded, through a queue that
/// sends one request a second while online, and turns the mediation's events into results. The game calls
/// `KvxAdController` instead.
///
/// A format is active when it is enabled and has an ad unit. Loading is in kvx_ad.cpp, showing in
/// kvx_ad_showing.cpp.
class KvxAd : public SingletonBehaviour<KvxAd> {
 public:
  void Describe(Fields& fields) override;

  /// Starts the mediation and the first loads as soon as the device is online.
  void EnableAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
  /// Switches each format off (true) or on (false). Switching one on queues no load.
  void RemoveAds(bool banner, bool interstitial, bool rewardedVideo);
  /// Also ends all loading.
  void DisableAllAds();

  bool IsBannerReady() const { return _readyAdUnits.contains(_adUnit.BannerKey); }
  bool IsInterstitialReady() const { return _readyAdUnits.contains(_adUnit.InterstitialKey); }
  bool IsRewardedVideoReady() const { return _readyAdUnits.contains(_adUnit.RewardedKey); }
  bool IsBannerCaching() const { return _cachingAdUnits.contains(_adUnit.BannerKey); }
  bool IsInterstitialCaching() const { return _cachingAdUnits.contains(_adUnit.InterstitialKey); }
  bool IsRewardedVideoCaching() const { return _cachingAdUnits.contains(_adUnit.RewardedKey); }
  /// Online, with a video that is loaded or loading.
  bool IsRewardedVideoWatchable() const;
  bool IsBannerVisible() const { return _isBannerVisible; }

  void CacheBanner();
  /// The video counts as loading at once, but is requested only after that many real seconds.
  void CacheRewardedVideo(float requestAfter);

  /// Shows the banner now, or else when it has loaded.
  void StartBannerAd();
  void ToggleBannerVisibility(bool show);
  /// True when one is about to show.
  bool StartInterstitialAd();
  /// Shows a video, or waits a while for one that is loading. `AdFinished` tells how it ended.
  void StartRewardedVideo(const std::string& reason);

  Event<AdFormat, AdNetworkResult> AdRequestResult;
  Event<AdFormat> AdStarted;
  Event<AdFormat, AdUserResult> AdFinished;
  /// After `AdFinished`, for a video that was shown: with the reason that it was started for.
  Event<const std::string&, AdUserResult> RewardedVideoFinished;
  Event<bool> BannerVisibilityStateChanged;
  Event<bool> RewardedVideoWatchableStateChanged;
  Event<> InterstitialStartAttempted;
  Event<> StartedToWaitForRewardedVideo;
  /// Only when the wait ends with a video.
  Event<> StoppedToWaitForRewardedVideo;
  /// With the ad unit.
  static inline StaticEvent<const std::string&, const AdImpression&> ImpressionTracked;

 protected:
  void OnAwake() override;

 private:
  /// One showing of a rewarded video. Its result is read a moment after it has closed, when the next may be
  /// under way.
  struct Viewing {
    std::string reason;
    bool isRewardGranted = false;
  };

  static inline const KvxLog kLog{"KvxAd", DebugLevels::Debug};

  static std::string GenerateKeyword();
  static void ReportWatched(AdFormat format);

  bool IsBannerActive() const { return _isBannerEnabled && !_adUnit.BannerKey.empty(); }
  bool IsInterstitialActive() const { return _isInterstitialEnabled && !_adUnit.InterstitialKey.empty(); }
  bool IsRewardedVideoActive() const { return _isRewardedVideoEnabled && !_adUnit.RewardedKey.empty(); }

  // Starting.
  bool PopulateKeys();
  void Initialize();
  void StartMediation(const std::string& adUnitId);
  void LoadActiveAds();
  void CacheActiveAds();

  // Loading.
  Routine CacheRoutine();
  void EnqueueBanner();
  void EnqueueInterstitial();
  void EnqueueRewardedVideo(float requestAfter = 0);
  void CacheInterstitial();
  void MarkAsReady(const std::string& adUnitId);
  void UseAdUnit(const std::string& adUnitId);
  void MarkAsCaching(const std::string& adUnitId);
  void RemoveFromCache(const std::string& adUnitId);
  void OnBannerLoaded(const std::string& adUnitId);
  void OnBannerFailed(const std::string& adUnitId, const std::string& error);
  void OnInterstitialLoaded(const std::string& adUnitId);
  void OnInterstitialFailed(const std::string& adUnitId, const std::string& error);
  void OnInterstitialExpired(const std::string& adUnitId);
  void OnRewardedVideoLoaded(const std::string& adUnitId);
  void OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoExpired(const std::string& adUnitId);
  void OnImpressionTracked(const std::string& adUnitId, const AdImpression& impression);
  void AnnounceWatchable() { RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable()); }

  // Showing.
  void SetBannerVisible(bool visible);
  void ShowRewardedVideo();
  void WaitForRewardedVideo();
  void OnRequestResultWhileWaiting(AdFormat format, AdNetworkResult result);
  void GiveUpWaiting();
  void OnInterstitialShown(const std::string& adUnitId);
  void OnInterstitialDismissed(const std::string& adUnitId);
  void OnRewardedVideoShown(const std::string& adUnitId);
  void OnRewardReceived(const std::string& adUnitId, const std::string& label, float amount);
  void OnRewardedVideoClicked(const std::string& adUnitId);
  void OnRewardedVideoClosed(const std::string& adUnitId);
  void OnRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error);

  AdUnitKeys _adUnitKeys;
  AdEnvironment _adEnvironment = AdEnvironment::Production;
  BannerPosition _bannerAdPosition = BannerPosition::BottomCenter;
  int _rewardedVideoWaitTimeout = 5;  ///< Seconds.

  AdUnit _adUnit;  ///< All empty until the device is online.
  bool _isBannerEnabled = false;
  bool _isInterstitialEnabled = false;
  bool _isRewardedVideoEnabled = false;
  Gate _initialized;

  std::set<std::string> _readyAdUnits;
  std::set<std::string> _cachingAdUnits;
  std::deque<std::function<void()>> _cacheQueue;
  int _bannerFailCount = 0;  ///< In a row.

  bool _showBannerOnLoad = false;
  bool _isBannerVisible = false;
  std::string _rewardedVideoReason;
  std::shared_ptr<Viewing> _viewing = std::make_shared<Viewing>();  ///< The latest.
  bool _isWaitingForRewardedVideo = false;
  int _waitCount = 0;  ///< Tells a time-out whether its own wait is still the latest.
};

}  // namespace KorvaxAd

using KorvaxAd::KvxAd;

}  // namespace gc
