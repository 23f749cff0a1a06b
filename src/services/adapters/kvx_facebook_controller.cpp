/*
 * Turns ad and game events into app events for the social network, and holds them behind a gate
 * until the network is ready. `Initialize` subscribes to the ads' events, then either activates at
 * once or starts the network and waits for `InitCallback`. Both ways end in `OnInitialize`, which
 * opens the gate. What is reported passes through `Report`, and so through the same gate.
 */
#include "services/adapters/kvx_facebook_controller.h"

#include "engine/storage/settings.h"
#include "platform/platform.h"
#include "services/ads/kvx_ad.h"
#include "services/ads/kvx_ad_controller.h"
#include "services/tracker/impression_data.h"

namespace gc::KvxFacebookController {
namespace {

constexpr char kIsFirstSessionKey[] = "gmFbIsFirstTime";

const KvxLog kLog("KvxFacebookController", DebugLevels::Debug);

// Stays closed when initialization fails; the actions held behind it then do not run.
Global<Gate> activation;

// The app is activated before the gate opens, because opening releases the waiting events to
// `LogEvent`.
void OnInitialize() {
  Platform::GetSocialEvents().ActivateApp();
  kLog.Info("Facebook SDK is initialized");
  activation->Open();
}

void InitCallback() {
  const bool isInitialized = Platform::GetSocialEvents().IsInitialized();
  kLog.Debug(fmt::format("Facebook initialize result: {}", BoolText(isInitialized)));
  if (isInitialized) {
    OnInitialize();
  } else {
    kLog.Error("Failed to Initialize the Facebook SDK");
  }
}

// The argument is true when the game is visible again. A scale of 0 halts scaled time while the
// network covers the game; uncovering sets 1, not whatever scale was in force before.
void OnHideGame(bool isGameShown) { Clock::SetTimeScale(isGameShown ? 1 : 0); }

void OnInterstitialAttempted() { Report("FB_InterstitialAttempt"); }

void OnAdStarted(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    kLog.Debug("Reported InterstitialShow");
    Report("FB_InterstitialShow");
  } else if (format == AdFormat::RewardedVideo) {
    kLog.Debug("Reported RewardedShow");
    Report("FB_RewardedShow");
  }
}

// Reports filled banner requests only; other formats and the results `NoFill` and `Fail` pass
// without a trace.
void OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  if (format == AdFormat::Banner && result == AdNetworkResult::Fill) Report("FB_BannerWatched");
}

void OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result) {
  if (videoSource.empty()) return kLog.Warning("Video source is EMPTY!");

  kLog.Debug("Video Source: " + videoSource);
  Report("RewardedVideoDetails", {}, {{"Reason", videoSource}, {"Result", std::string(EnumName(result))}});
}

// Reads the impression anew from its raw JSON through the mediation and ignores the other fields
// of `tracked`. Without a format or a currency nothing is reported.
void OnImpressionTracked(const std::string& /*adUnitId*/, const AdImpression& tracked) {
  const std::string json = tracked.json.value_or("");
  const std::optional<AdImpression> impression = Platform::GetAdMediation().ReadImpression(json);
  if (!impression || impression->adUnitFormat.empty() || impression->currency.empty()) {
    return kLog.Error("ImpressionData is invalid. JSON: " + json, "OnImpressionTrackedEvent");
  }

  // A missing revenue counts as 0, and the event still goes out.
  const double revenue = impression->publisherRevenue.value_or(0);
  const auto price = static_cast<float>(revenue);
  kLog.Debug(fmt::format("Publisher Revenue: {}", revenue), "OnImpressionTracked");
  kLog.Debug(fmt::format("Impression Price: {}", price), "OnImpressionTracked");

  // Only "Fullscreen" is renamed; a format such as "Banner" goes out as it is.
  const std::string contentType =
      impression->adUnitFormat == "Fullscreen" ? "Interstitial" : impression->adUnitFormat;
  // The scale is applied to the reported value alone; the price logged above is unscaled.
  Report("fb_mobile_content_view", price * ImpressionData::kRevenueScale,
         {{"fb_content_type", contentType}, {"fb_currency", impression->currency}});
}

}  // namespace

void Initialize() {
  // The key's presence marks a later session, not its value, which is 0 from the start.
  if (!Settings::HasKey(kIsFirstSessionKey)) {
    Settings::SetInt(kIsFirstSessionKey, 0);
    Report("FB_FirstOpen");
  }

  // Subscribing before the network is ready loses nothing, since `Report` queues behind the gate.
  KvxAdController::InterstitialStartAttempted.Add(OnInterstitialAttempted);
  KvxAdController::AdStarted.Add(OnAdStarted);
  KvxAdController::RewardedVideoFinished.Add(OnRewardedVideoFinished);
  KvxAdController::AdRequestResult.Add(OnAdRequestResult);
  KvxAd::ImpressionTracked.Add(OnImpressionTracked);

  if (Platform::GetSocialEvents().IsInitialized()) {
    OnInitialize();
    kLog.Debug("Facebook SDK is already INITIALIZED!", "Initialize");
  } else {
    Platform::GetSocialEvents().Initialize(InitCallback, OnHideGame);
    kLog.Debug("Initializing Facebook SDK", "Initialize");
  }
}

void Report(const std::string& eventName, std::optional<float> valueToSum,
            SocialEvent::Parameters parameters) {
  // The event is built now and owned by the action, because the caller's strings may be gone when
  // the gate opens.
  DoAfterActivated(Unowned([event = SocialEvent{eventName, valueToSum, std::move(parameters)}] {
    kLog.Debug(event.name + " logged", "Report");
    Platform::GetSocialEvents().LogEvent(event);
  }));
}

void ReportFirstLevelCompleted() { Report("FB_FirstLevelCompleted"); }

void DoAfterActivated(Action<> action) { activation->WhenOpen(std::move(action)); }

Event<>& Activated() { return activation->Opened; }

}  // namespace gc::KvxFacebookController
