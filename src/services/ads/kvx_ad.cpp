/*
 * Takes the ads from `EnableAds` to loaded units. Once the device is online, it picks the ad unit
 * ids, starts the mediation, attaches the event handlers and queues the first loads, in that
 * order, since each step needs the ids from the first. `CacheRoutine` then runs the queue. A load
 * puts its id into `_cachingAdUnits`; the mediation's events take it out again and either add it
 * to `_readyAdUnits` or queue another try. The ready and caching queries read just these two sets,
 * so every handler must keep them right.
 */
#include "services/ads/kvx_ad.h"

#include "foundations/coroutine_controller.h"
#include "foundations/internet_connection_controller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ad_network_configuration.h"
#include "services/tracker/kvx_gm.h"

namespace gc::KorvaxAd {
namespace {

constexpr float kSecondsBetweenLoads = 1;
constexpr float kRewardedRetrySeconds = 5;
constexpr int kBannerRetryStepSeconds = 5;
constexpr int kLongestBannerRetrySeconds = 30;
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;
constexpr char kReportedSdkVersion[] = "5.15.0";

// Only the wording of the error tells an empty answer from a real failure. The match is
// case-sensitive, and any other text, an empty one included, counts as `Fail`.
AdNetworkResult ResultOfError(const std::string& error) {
  return error.find("No ads found") != std::string::npos ? AdNetworkResult::NoFill : AdNetworkResult::Fail;
}

}  // namespace

GC_COMPONENT(KvxAd);

void KvxAd::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("adUnitKeys", _adUnitKeys);
  fields.Add("adEnvironment", _adEnvironment);
  fields.Add("bannerAdPosition", _bannerAdPosition);
  fields.Add("rewardedVideoWaitTimeout", _rewardedVideoWaitTimeout);
}

void KvxAd::OnAwake() {
  Object().KeepAcrossScenes();
  InternetConnectionController::Initialize();
}

void KvxAd::EnableAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
  _isBannerEnabled = enableBanner;
  _isInterstitialEnabled = enableInterstitial;
  _isRewardedVideoEnabled = enableRewardedVideo;
  // If no ids are found, the later steps still run, but `_adUnit` stays empty, no format is
  // active, and the routine idles on an empty queue.
  const auto start = [this] {
    Initialize();
    LoadActiveAds();
    CacheActiveAds();
  };
  InternetConnectionController::DoAfterConnectionAvailable({this, start});
}

void KvxAd::RemoveAds(bool banner, bool interstitial, bool rewardedVideo) {
  kLog.Debug(fmt::format("Banner: {} Interstitial: {} Rewarded: {}", BoolText(banner), BoolText(interstitial),
                         BoolText(rewardedVideo)));
  // The arguments say what to remove, so they are negated: `RemoveAds(true, false, false)` leaves
  // interstitials and rewarded videos on. Loads already queued stay there and stop at the active
  // check when their turn comes.
  _isBannerEnabled = !banner;
  _isInterstitialEnabled = !interstitial;
  _isRewardedVideoEnabled = !rewardedVideo;
  if (banner) ToggleBannerVisibility(false);
}

void KvxAd::DisableAllAds() {
  kLog.Debug("Disable All Ads");
  if (CoroutineController::IsCoroutineRunning(CacheRoutine()))
    CoroutineController::StopCoroutine(CacheRoutine());
  // A later `EnableAds` starts the routine again. Loads left over from before would then run ahead
  // of the new ones.
  _cacheQueue.clear();
  RemoveAds(true, true, true);
}

bool KvxAd::IsRewardedVideoWatchable() const {
  return InternetConnectionController::HasConnection() &&
         (IsRewardedVideoReady() || IsRewardedVideoCaching());
}

bool KvxAd::PopulateKeys() {
  const DeviceInfo& device = Platform::GetDevice().Info();
  // The ids are found in three steps: application id, platform, environment. `_adUnit` is written
  // only when all of them succeed, so a failed lookup leaves it as it was.
  const PlatformSettings* settings = _adUnitKeys.TryGetValue(device.applicationId);
  if (!settings) {
    kLog.Error("Bundle id does NOT exist in Ad Settings! Skip Initialization...");
    return false;
  }

  const bool isAndroid = device.platform == RuntimePlatform::Android;
  const AdUnit* adUnit = (isAndroid ? settings->Android : settings->IOS).TryGetValue(_adEnvironment);
  if (!adUnit) {
    kLog.Error(fmt::format("{} environment does NOT exist in {} for {} bundle! Check KorvaxAd settings.",
                           EnumName(_adEnvironment), isAndroid ? "Android" : "IOS", device.applicationId));
    return false;
  }
  _adUnit = *adUnit;
  return true;
}

void KvxAd::Initialize() {
  if (Platform::GetAdMediation().IsInitialized()) {
    kLog.Debug("Ad mediation is already initialized. Skipping.");
    return;
  }
  if (!PopulateKeys()) return;

  // The mediation is started with the first id that isn't empty, in this order. With no banner id
  // but both others set, it gets the interstitial id. The return below is the normal way out; the
  // error after the loop is reached only when all three are empty.
  for (const std::string& adUnitId : {_adUnit.BannerKey, _adUnit.InterstitialKey, _adUnit.RewardedKey}) {
    if (adUnitId.empty()) continue;
    StartMediation(adUnitId);
    // Being watchable depends on the connection as well as on the video, so each change of status
    // is announced even when no load has changed.
    InternetConnectionController::StatusChanged.Add(this, [this](bool) { AnnounceWatchable(); });
    return;
  }
  kLog.Error("AdUnitId is EMPTY. Please enter valid keys on KorvaxAd!");
}

void KvxAd::StartMediation(const std::string& adUnitId) {
  AdMediationConfig config{.adUnitId = adUnitId, .allowLegitimateInterest = true};
  for (const Ref<AdNetworkConfiguration>& network : Object().GetAll<AdNetworkConfiguration>()) {
    // Networks are taken from the components on this same object, and one that is switched off is
    // left out of the configuration.
    if (network->IsActiveAndEnabled()) config.networks.push_back(network->Options());
  }

  AdMediation& mediation = Platform::GetAdMediation();
  mediation.SetLogging(false);
  // Subscribed before `Initialize` is called, so an answer that comes within that call still opens
  // the gate.
  mediation.Initialized.AddOnce(this, [this](const std::string& initializedWith) {
    kLog.Info("Ad mediation has been initialized with ad unit " + initializedWith);
    _initialized.Open();
  });
  mediation.Initialize(config);
  mediation.EnableLocationSupport(true);
  mediation.ImpressionTracked.Add(this, &KvxAd::OnImpressionTracked);
}

// Handlers are attached only for formats that are active at this moment, and before their plugins
// are loaded, so no early event is lost. `RemoveAds` attaches none when it switches a format on
// later.
void KvxAd::LoadActiveAds() {
  AdMediation& mediation = Platform::GetAdMediation();
  if (IsBannerActive()) {
    AdEvents& banner = mediation.Events(AdKind::Banner);
    banner.Loaded.Add(this, &KvxAd::OnBannerLoaded);
    banner.FailedToLoad.Add(this, &KvxAd::OnBannerFailed);
    mediation.LoadNetworkPlugins(AdKind::Banner, {_adUnit.BannerKey});
  }
  if (IsInterstitialActive()) {
    AdEvents& interstitial = mediation.Events(AdKind::Interstitial);
    interstitial.Loaded.Add(this, &KvxAd::OnInterstitialLoaded);
    interstitial.FailedToLoad.Add(this, &KvxAd::OnInterstitialFailed);
    interstitial.Expired.Add(this, &KvxAd::OnInterstitialExpired);
    interstitial.Shown.Add(this, &KvxAd::OnInterstitialShown);
    interstitial.Closed.Add(this, &KvxAd::OnInterstitialDismissed);
    mediation.LoadNetworkPlugins(AdKind::Interstitial, {_adUnit.InterstitialKey});
  }
  if (IsRewardedVideoActive()) {
    AdEvents& rewarded = mediation.Events(AdKind::Rewarded);
    rewarded.Loaded.Add(this, &KvxAd::OnRewardedVideoLoaded);
    rewarded.FailedToLoad.Add(this, &KvxAd::OnRewardedVideoFailed);
    rewarded.Expired.Add(this, &KvxAd::OnRewardedVideoExpired);
    rewarded.Shown.Add(this, &KvxAd::OnRewardedVideoShown);
    rewarded.FailedToPlay.Add(this, &KvxAd::OnRewardedVideoFailedToPlay);
    rewarded.Clicked.Add(this, &KvxAd::OnRewardedVideoClicked);
    rewarded.Closed.Add(this, &KvxAd::OnRewardedVideoClosed);
    mediation.RewardReceived.Add(this, &KvxAd::OnRewardReceived);
    mediation.LoadNetworkPlugins(AdKind::Rewarded, {_adUnit.RewardedKey});
  }
}

void KvxAd::CacheActiveAds() {
  // The order sets who is served first. With all three active and an empty queue, the interstitial
  // is requested first, the rewarded video about one second later and the banner about two seconds
  // later.
  if (IsInterstitialActive()) EnqueueInterstitial();
  if (IsRewardedVideoActive()) EnqueueRewardedVideo();
  if (IsBannerActive()) EnqueueBanner();
  // One loop must own the queue: two would send requests at twice the intended rate.
  CoroutineController::StartCoroutine(CacheRoutine(), /*overrideIfExists=*/true);
}

Routine KvxAd::CacheRoutine() {
  while (true) {
    // Offline, the entries keep their places and the loop looks again a second later. One entry is
    // taken per pass, and an entry that its load method turns down uses up the pass too.
    if (!_cacheQueue.empty() && InternetConnectionController::HasConnection()) {
      // The entry is moved out and popped before it runs. A load can raise events, and a listener
      // that calls `DisableAllAds` clears the queue; a function still stored there would be
      // destroyed while running.
      const std::function<void()> load = std::move(_cacheQueue.front());
      _cacheQueue.pop_front();
      load();
    }
    co_await RealSeconds(kSecondsBetweenLoads);
  }
}

void KvxAd::EnqueueBanner() {
  _cacheQueue.emplace_back([this] { CacheBanner(); });
}

void KvxAd::EnqueueInterstitial() {
  _cacheQueue.emplace_back([this] { CacheInterstitial(); });
}

void KvxAd::EnqueueRewardedVideo(float requestAfter) {
  _cacheQueue.emplace_back([this, requestAfter] { CacheRewardedVideo(requestAfter); });
}

std::string KvxAd::GenerateKeyword() {
  const Ref<KvxGmConfig> config = KvxGm::Config();
  // Without a configuration or a positive test id the keyword is empty, and the request is still
  // sent with it. Test 12 with group 3 gives "AbTestId:12,AbTestGroup:3".
  if (!config || config->AbTestId() <= 0) return "";
  return fmt::format("AbTestId:{},AbTestGroup:{}", config->AbTestId(), config->AbTestGroup());
}

void KvxAd::CacheBanner() {
  // The state is checked when the load runs, not when it is queued, because it may have changed in
  // between. If a banner is queued twice, the first entry marks the unit and the second stops
  // here, with a log line and no result event.
  if (!IsBannerActive()) return kLog.Error("Banners are DISABLED");
  if (IsBannerReady()) return kLog.Error("Banner is ALREADY cached");
  if (IsBannerCaching()) return kLog.Error("Banner is ALREADY caching");

  // The mark must come before the request. If the mediation answered within the call, a mark set
  // afterwards would never be taken out, and later loads would be refused as already caching.
  MarkAsCaching(_adUnit.BannerKey);
  kLog.Info("Caching Banner");
  Platform::GetAdMediation().RequestBanner(_adUnit.BannerKey, _bannerAdPosition, kBannerWidth, kBannerHeight);
}

void KvxAd::CacheInterstitial() {
  if (!IsInterstitialActive()) return kLog.Error("Interstitials are DISABLED");
  if (IsInterstitialReady()) return kLog.Error("Interstitial is ALREADY cached!");
  if (IsInterstitialCaching()) return kLog.Error("Interstitial is ALREADY caching");

  MarkAsCaching(_adUnit.InterstitialKey);
  kLog.Info("Caching interstitial");
  const std::string keyword = GenerateKeyword();
  kLog.Debug("Request Interstitial with keyword: " + keyword);
  Platform::GetAdMediation().RequestInterstitial(_adUnit.InterstitialKey, keyword);
}

void KvxAd::CacheRewardedVideo(float requestAfter) {
  if (!IsRewardedVideoActive()) return kLog.Error("Rewarded Videos are DISABLED");
  if (IsRewardedVideoReady()) return kLog.Error("Rewarded video is ALREADY cached!");
  if (IsRewardedVideoCaching()) return kLog.Error("Rewarded video is ALREADY caching");

  MarkAsCaching(_adUnit.RewardedKey);
  kLog.Info(
      fmt::format("Caching rewarded video. IsRewardedWatchable: {}", BoolText(IsRewardedVideoWatchable())));
  // Comes after the mark, since `IsRewardedVideoWatchable` counts a caching video. Online,
  // listeners hear true here, even while the request itself is still being held back.
  AnnounceWatchable();
  const std::string keyword = GenerateKeyword();
  kLog.Debug("Request rewarded with keyword: " + keyword);
  // The keyword is fixed now, while the ad unit id is read when the delay has passed.
  After(requestAfter,
        [this, keyword] { Platform::GetAdMediation().RequestRewardedVideo(_adUnit.RewardedKey, keyword); });
}

void KvxAd::MarkAsReady(const std::string& adUnitId) {
  // `insert` and `erase` report whether the set really changed. Marking or clearing an id twice is
  // therefore harmless, and only real changes are logged.
  if (_readyAdUnits.insert(adUnitId).second) kLog.Debug(fmt::format("Ad Unit {} marked as ready.", adUnitId));
}

void KvxAd::UseAdUnit(const std::string& adUnitId) {
  if (_readyAdUnits.erase(adUnitId) > 0) kLog.Debug(fmt::format("Ad Unit {} used.", adUnitId));
}

void KvxAd::MarkAsCaching(const std::string& adUnitId) {
  if (_cachingAdUnits.insert(adUnitId).second)
    kLog.Debug(fmt::format("Ad Unit {} marked as caching.", adUnitId));
}

void KvxAd::RemoveFromCache(const std::string& adUnitId) {
  if (_cachingAdUnits.erase(adUnitId) > 0)
    kLog.Debug(fmt::format("Ad Unit {} removed from cache.", adUnitId));
}

void KvxAd::OnBannerLoaded(const std::string& adUnitId) {
  kLog.Info("Banner has been loaded");
  _bannerFailCount = 0;
  RemoveFromCache(adUnitId);
  MarkAsReady(adUnitId);
  if (!_showBannerOnLoad) {
    kLog.Info("Hide Banner");
    ToggleBannerVisibility(false);
  }
  // A banner is reported once per load, whether or not it is being shown.
  ReportWatched(AdFormat::Banner);
  AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
}

void KvxAd::OnBannerFailed(const std::string& adUnitId, const std::string& error) {
  kLog.Error("Banner error: " + error);
  RemoveFromCache(adUnitId);
  // A banner that was already loaded can fail too. If its ready mark stayed, the retry would stop
  // in `CacheBanner` as already cached.
  UseAdUnit(adUnitId);
  ++_bannerFailCount;
  // The count has just been raised, so the first failure waits 5 * (1 + 1) = 10 seconds, then 15,
  // 20, 25 and 30, where it stays until a load succeeds and resets the count.
  const int delay = std::min(kBannerRetryStepSeconds * (_bannerFailCount + 1), kLongestBannerRetrySeconds);
  After(static_cast<float>(delay), [this] { EnqueueBanner(); });
  AdRequestResult.Raise(AdFormat::Banner, ResultOfError(error));
}

void KvxAd::OnInterstitialLoaded(const std::string& adUnitId) {
  kLog.Info("Interstitial has been loaded");
  RemoveFromCache(adUnitId);
  MarkAsReady(adUnitId);
  // Raised last, so that a listener asking `IsInterstitialReady` finds the sets already updated.
  // The other load handlers keep the same order.
  AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill);
}

void KvxAd::OnInterstitialFailed(const std::string& adUnitId, const std::string& error) {
  kLog.Error("Interstitial error: " + error);
  RemoveFromCache(adUnitId);
  // There is no delay of its own here: the entry goes to the back of the queue, and the pace of
  // `CacheRoutine` keeps the retries apart.
  EnqueueInterstitial();
  AdRequestResult.Raise(AdFormat::Interstitial, ResultOfError(error));
}

void KvxAd::OnInterstitialExpired(const std::string& adUnitId) {
  // The ready mark has to go, or the new load would be refused as already cached. An expiry raises
  // no request result.
  UseAdUnit(adUnitId);
  EnqueueInterstitial();
  kLog.Warning("Interstitial Expired");
}

void KvxAd::OnRewardedVideoLoaded(const std::string& adUnitId) {
  kLog.Info("Rewarded Video has been loaded");
  RemoveFromCache(adUnitId);
  MarkAsReady(adUnitId);
  AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::Fill);
}

void KvxAd::OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error) {
  kLog.Error("Rewarded Video error: " + error);
  RemoveFromCache(adUnitId);
  // The 5 seconds begin when the queued entry runs, not now. Until then the video is neither ready
  // nor caching, so it isn't watchable; from then on it counts as caching through the whole delay.
  EnqueueRewardedVideo(kRewardedRetrySeconds);
  AdRequestResult.Raise(AdFormat::RewardedVideo, ResultOfError(error));
}

void KvxAd::OnRewardedVideoExpired(const std::string& adUnitId) {
  UseAdUnit(adUnitId);
  EnqueueRewardedVideo();
  kLog.Warning("Rewarded Video Expired");
}

void KvxAd::ReportWatched(AdFormat format) {
  if (const Ref<KvxGmReporting> reporting = KvxGm::Reporting()) reporting->SaveAdWatched(format);
}

void KvxAd::OnImpressionTracked(const std::string& adUnitId, const AdImpression& impression) {
  kLog.Debug("AD Unit ID: " + adUnitId);
  if (!impression.json) kLog.Error("impressionData.JsonRepresentation is NULL!!");
  const std::string json = impression.json.value_or("");
  kLog.Debug("impressionData json: " + json);
  // True for an empty text as well as for one of blanks alone, such as " \n". A missing json was
  // turned into "" above, so it ends here too, and neither listeners nor the report get the
  // impression.
  if (json.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
    return kLog.Error("JSON Representation is empty!!!");
  }

  ImpressionTracked.Raise(adUnitId, impression);
  // Listeners have the impression by now; only the report is skipped. One of the two names is
  // enough for it to go on.
  if (impression.networkName.empty() && impression.adGroupType.empty()) return;

  // An impression without revenue is still reported, with 0. The log shows this unscaled figure,
  // while the report gets it multiplied by `kRevenueScale`.
  const auto revenue = static_cast<float>(impression.publisherRevenue.value_or(0));
  if (impression.networkName.empty()) {
    kLog.Debug("Empty network name: " + impression.networkName);
    kLog.Debug("Empty network AdGroupType: " + impression.adGroupType);
  }
  kLog.Debug(fmt::format("Network Name: {},\nFormat: {}\nAdRevenue: {}", impression.networkName,
                         impression.adUnitFormat, revenue));
  if (const Ref<KvxGmReporting> reporting = KvxGm::Reporting()) {
    reporting->SaveAdWatched({.adNetwork = impression.networkName,
                              .adGroupType = impression.adGroupType,
                              .adUnitFormat = impression.adUnitFormat,
                              .watchCount = 1,
                              .adRevenue = revenue * ImpressionData::kRevenueScale,
                              .adSdkVersion = kReportedSdkVersion});
  }
}

}  // namespace gc::KorvaxAd
