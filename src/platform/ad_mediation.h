#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace gc {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

/// The options of one network that the mediation may fill from.
struct AdNetworkOptions {
  std::string network;
  std::map<std::string, std::string> options;
};

struct AdMediationConfig {
  std::string adUnitId;  ///< Any one of the application's.
  std::vector<AdNetworkOptions> networks;
  bool allowLegitimateInterest = false;
};

/// One showing of an ad, and what it earned.
struct AdImpression {
  std::optional<std::string> json;  ///< The whole record, as the mediation writes it.
  std::string networkName;
  std::string adGroupType;
  std::string adUnitFormat;  ///< "Banner", "Fullscreen" or "Rewarded Video".
  std::string currency;
  std::optional<double> publisherRevenue;
};

/// What happens to the ads of one kind. Each event names the ad unit first; a failure then gives its error
/// text.
struct AdEvents {
  Event<const std::string&> Loaded;
  Event<const std::string&, const std::string&> FailedToLoad;
  Event<const std::string&> Expired;
  Event<const std::string&> Shown;
  Event<const std::string&, const std::string&> FailedToPlay;
  Event<const std::string&> Clicked;
  Event<const std::string&> Closed;
};

/// Loads and shows ads by ad unit. Events are raised on the main thread, and never within the call that leads
/// to them.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const AdMediationConfig& config) = 0;
  virtual void SetLogging(bool enabled) = 0;
  virtual void EnableLocationSupport(bool enabled) = 0;
  /// Prepares the networks that serve these units.
  virtual void LoadNetworkPlugins(AdKind kind, const std::vector<std::string>& adUnitIds) = 0;

  /// The size is the largest allowed, in density-independent pixels. A banner shows as soon as it has loaded.
  virtual void RequestBanner(const std::string& adUnitId, BannerPosition position, int width, int height) = 0;
  virtual void RequestInterstitial(const std::string& adUnitId, const std::string& keywords) = 0;
  virtual void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords) = 0;

  virtual void ShowBanner(const std::string& adUnitId, bool visible) = 0;
  virtual void SetBannerAutoRefresh(const std::string& adUnitId, bool enabled) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

  /// What an attribution service calls the revenue that comes through this mediation.
  virtual std::string RevenueSource() const = 0;
  /// Reads an impression's `json` back; nothing when it is not one.
  virtual std::optional<AdImpression> ReadImpression(const std::string& json) const = 0;

  AdEvents& Events(AdKind kind) { return _events[static_cast<std::size_t>(kind)]; }

  Event<const std::string&> Initialized;
  Event<const std::string&, const AdImpression&> ImpressionTracked;
  /// With the ad unit, the reward's label and its amount. It may come before or after `Closed`.
  Event<const std::string&, const std::string&, float> RewardReceived;

 private:
  std::array<AdEvents, 3> _events;
};

}  // namespace gc
