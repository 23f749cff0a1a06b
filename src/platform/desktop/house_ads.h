#pragma once

#include <map>
#include <string>

#include "engine/scene/template.h"
#include "platform/ad_mediation.h"

namespace gc {

class HouseAdScreen;
class HouseBanner;

/// The desktop's ad mediation: it fills every request from content/HouseAds/, whatever the ad unit, and earns
/// nothing. One ad fills the screen at a time; another waits for its turn.
class HouseAds : public AdMediation, public Tracked {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(const AdMediationConfig& config) override;

  // House ads have no log, no use for the player's location, and no networks behind them.
  void SetLogging(bool) override {}
  void EnableLocationSupport(bool) override {}
  void LoadNetworkPlugins(AdKind, const std::vector<std::string>&) override {}

  void RequestBanner(const std::string& adUnitId, BannerPosition position, int width, int height) override;
  void RequestInterstitial(const std::string& adUnitId, const std::string& keywords) override;
  void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords) override;

  void ShowBanner(const std::string& adUnitId, bool visible) override;
  void SetBannerAutoRefresh(const std::string& adUnitId, bool enabled) override;
  void ShowInterstitial(const std::string& adUnitId) override;
  void ShowRewardedVideo(const std::string& adUnitId) override;

  std::string RevenueSource() const override { return "house"; }
  std::optional<AdImpression> ReadImpression(const std::string& json) const override;

 private:
  Routine FinishInitializing(std::string adUnitId);
  Routine LoadBanner(std::string adUnitId, BannerPosition position);
  Routine CountBannerImpressions(std::string adUnitId);
  Routine LoadScreen(AdKind kind, std::string adUnitId);
  Routine PlayScreen(AdKind kind, std::string adUnitId);
  void TrackImpression(AdKind kind, const std::string& adUnitId);

  bool _isInitialized = false;
  Ref<HouseBanner> _banner;
  bool _refreshesBanner = true;
  std::map<AdKind, Template<HouseAdScreen>> _loaded;  ///< Each serves one showing.
  Ref<HouseAdScreen> _screen;
};

}  // namespace gc
