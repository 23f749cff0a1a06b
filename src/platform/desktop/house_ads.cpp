#include "platform/desktop/house_ads.h"

#include "engine/core/error.h"
#include "engine/storage/json_mapping.h"
#include "platform/desktop/house_ad_screen.h"
#include "platform/desktop/house_banner.h"

namespace gc {
namespace {

/// As long as a quick network would take.
constexpr float kLoadSeconds = 0.3f;
constexpr float kBannerRefreshSeconds = 30;

/// An impression's JSON.
struct ImpressionRecord {
  void Describe(Fields& fields) {
    fields.Add("adUnit", adUnit);
    fields.Require("format", format);
    fields.Add("network", network);
    fields.Add("group", group);
    fields.Add("currency", currency);
    fields.Add("revenue", revenue);
  }

  std::string adUnit;
  std::string format;
  std::string network = "House";
  std::string group = "house";
  std::string currency = "USD";
  double revenue = 0;
};

const char* FormatName(AdKind kind) {
  return kind == AdKind::Banner ? "Banner" : kind == AdKind::Interstitial ? "Fullscreen" : "Rewarded Video";
}

}  // namespace

void HouseAds::Initialize(const AdMediationConfig& config) {
  Routines::Start(FinishInitializing(config.adUnitId));
}

Routine HouseAds::FinishInitializing(std::string adUnitId) {
  co_await NextFrame();
  _isInitialized = true;
  Initialized.Raise(adUnitId);
}

void HouseAds::RequestBanner(const std::string& adUnitId, BannerPosition position, int /*width*/,
                             int /*height*/) {
  Routines::Start(LoadBanner(adUnitId, position));
}

Routine HouseAds::LoadBanner(std::string adUnitId, BannerPosition position) {
  co_await RealSeconds(kLoadSeconds);
  if (!_banner) {
    _banner = Template<HouseBanner>::Load("HouseAds/Banner").Instantiate();
    _banner->Object().KeepAcrossScenes();
    Routines::Start(CountBannerImpressions(adUnitId));
  }
  _banner->SetPosition(position);
  ShowBanner(adUnitId, true);
  Events(AdKind::Banner).Loaded.Raise(adUnitId);
}

/// One when the banner first shows, and one more for each refresh.
Routine HouseAds::CountBannerImpressions(std::string adUnitId) {
  const auto isShowing = [this] { return _banner && _banner->Object().IsActive(); };
  const auto isRefreshing = [&] { return isShowing() && _refreshesBanner; };
  co_await Until(isShowing);
  while (true) {
    TrackImpression(AdKind::Banner, adUnitId);
    co_await RealSeconds(kBannerRefreshSeconds);
    co_await Until(isRefreshing);
  }
}

void HouseAds::ShowBanner(const std::string& /*adUnitId*/, bool visible) {
  if (_banner) _banner->Object().SetActive(visible);
}

void HouseAds::SetBannerAutoRefresh(const std::string& /*adUnitId*/, bool enabled) {
  _refreshesBanner = enabled;
}

void HouseAds::RequestInterstitial(const std::string& adUnitId, const std::string& /*keywords*/) {
  Routines::Start(LoadScreen(AdKind::Interstitial, adUnitId));
}

void HouseAds::RequestRewardedVideo(const std::string& adUnitId, const std::string& /*keywords*/) {
  Routines::Start(LoadScreen(AdKind::Rewarded, adUnitId));
}

Routine HouseAds::LoadScreen(AdKind kind, std::string adUnitId) {
  co_await RealSeconds(kLoadSeconds);
  _loaded[kind] =
      Template<HouseAdScreen>::Load(kind == AdKind::Rewarded ? "HouseAds/Video" : "HouseAds/Interstitial");
  Events(kind).Loaded.Raise(adUnitId);
}

void HouseAds::ShowInterstitial(const std::string& adUnitId) {
  Routines::Start(PlayScreen(AdKind::Interstitial, adUnitId));
}

void HouseAds::ShowRewardedVideo(const std::string& adUnitId) {
  Routines::Start(PlayScreen(AdKind::Rewarded, adUnitId));
}

Routine HouseAds::PlayScreen(AdKind kind, std::string adUnitId) {
  const Template<HouseAdScreen> ad = std::exchange(_loaded[kind], {});
  do {
    co_await NextFrame();
  } while (ad && _screen);

  if (!ad) {
    Events(kind).FailedToPlay.Raise(adUnitId, "No ad is loaded");
    co_return;
  }

  _screen = ad.Instantiate();
  _screen->Object().KeepAcrossScenes();
  _screen->Watched.Add(this, [this, adUnitId] { RewardReceived.Raise(adUnitId, "reward", 1); });
  _screen->Closed.Add(this, [this, kind, adUnitId] { Events(kind).Closed.Raise(adUnitId); });
  Events(kind).Shown.Raise(adUnitId);
  TrackImpression(kind, adUnitId);
}

void HouseAds::TrackImpression(AdKind kind, const std::string& adUnitId) {
  const std::string json =
      JsonMapping::ToJson(ImpressionRecord{.adUnit = adUnitId, .format = FormatName(kind)});
  const std::optional<AdImpression> impression = ReadImpression(json);
  if (!impression) Fail("the impression record of {} does not read back", adUnitId);
  ImpressionTracked.Raise(adUnitId, *impression);
}

std::optional<AdImpression> HouseAds::ReadImpression(const std::string& json) const {
  const std::optional<ImpressionRecord> record = JsonMapping::FromJson<ImpressionRecord>(json);
  if (!record) return std::nullopt;

  return AdImpression{.json = json,
                      .networkName = record->network,
                      .adGroupType = record->group,
                      .adUnitFormat = record->format,
                      .currency = record->currency,
                      .publisherRevenue = record->revenue};
}

}  // namespace gc
