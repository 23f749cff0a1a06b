#pragma once

#include <optional>
#include <string>

#include "foundations/date_time_extensions.h"
#include "foundations/singleton_behaviour.h"
#include "services/ads/ad_models.h"
#include "services/tracker/remote_variable.h"

namespace gc {
namespace KorvaxAd {

class KvxAd;

/// The ads as the game sees them. It sits beside a `KvxAd`, whose events it raises again as static ones, and
/// keeps interstitials apart: none comes early in a run, longer so in the very first, nor soon after another.
class KvxAdController : public SingletonBehaviour<KvxAdController> {
 public:
  virtual void StartBanner();
  /// Returns one of `StartInterstitialResult`.
  virtual std::string StartInterstitial();
  /// `AdFinished` tells how it ended, perhaps within the call.
  virtual void StartRewarded(const std::string& reason);

  /// Offline, it hides the banner whatever is asked.
  void ToggleBannerVisibility(bool toggle);
  void ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded);
  void DisableAllAds();

  bool IsBannerReady() const;
  bool IsInterstitialReady() const;
  bool IsRewardedVideoReady() const;
  bool IsBannerCaching() const;
  bool IsInterstitialCaching() const;
  bool IsRewardedVideoCaching() const;
  bool IsBannerVisible() const;
  bool IsRewardedVideoWatchable() const;

  /// Whether banners and interstitials are wanted. Rewarded videos always are.
  bool IsAdsActive() const;
  /// Over all runs.
  int ShownInterstitialCount() const;
  void SetShownInterstitialCount(int count);

  bool IsInterstitialInCooldown() const { return _nextInterstitalDate > Clock::UtcNow(); }
  /// Seconds; negative once it has passed.
  double RemainingInterstitialCooldown() const;
  /// Seconds; -1 before the start.
  int CurrentInterstitialCooldown() const { return _currentInterstitialCooldown; }
  UtcTime InterstitialLastShownAt() const { return _interstitialLastShownAt; }
  const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }

  /// An interstitial was asked for during the cooldown.
  static inline StaticEvent<> InterstitialCantBeWatched;

  // See `KvxAd`.
  static inline StaticEvent<AdFormat, AdNetworkResult> AdRequestResult;
  static inline StaticEvent<AdFormat> AdStarted;
  static inline StaticEvent<AdFormat, AdUserResult> AdFinished;
  static inline StaticEvent<const std::string&, AdUserResult> RewardedVideoFinished;
  static inline StaticEvent<bool> BannerVisibilityStateChanged;
  static inline StaticEvent<bool> RewardedVideoWatchableStateChanged;
  static inline StaticEvent<> InterstitialStartAttempted;
  static inline StaticEvent<> StartedToWaitForRewardedVideo;
  static inline StaticEvent<> StoppedToWaitForRewardedVideo;

 protected:
  void OnAwake() override;
  void OnStart() override;
  virtual void InitializeAds();

 private:
  Ref<KvxAd> Ads() const;
  void StartInitialCooldown(RemoteInt& cooldown, std::string_view name);
  void OnAdFinished(AdFormat format, AdUserResult result);

  std::optional<RemoteInt> _interstitialCooldown;  ///< Seconds; from the start on.
  std::optional<RemoteInt> _interstitialCooldownForFirstSession;
  int _currentInterstitialCooldown = -1;
  UtcTime _nextInterstitalDate = DateTimeExtensions::kMinDate;
  UtcTime _interstitialLastShownAt = DateTimeExtensions::kMinDate;
  std::string _lastStartInterstitialResult;
};

}  // namespace KorvaxAd

using KorvaxAd::KvxAdController;

}  // namespace gc
