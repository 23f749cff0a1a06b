/*
 * Runs two chains that start in `OnStart` and meet at the deep-link check. One waits for the
 * tracker, then fills in the server's event tokens. The other waits for a connection and the
 * tracker's configuration, starts the attribution service, and carries its answer through
 * `OnAttributionChanged` and `ApplyAttribution` to `SetAttribution`, which completes the check. Ad
 * revenue and the first-open event wait for that check, while the other ad events wait only for
 * the tracker.
 */
#include "services/adapters/kvx_gm_adjust_controller.h"

#include "engine/core/dispatcher.h"
#include "foundations/coroutine_controller.h"
#include "foundations/internet_connection_controller.h"
#include "platform/platform.h"
#include "services/ads/kvx_ad.h"
#include "services/ads/kvx_ad_controller.h"
#include "services/tracker/kvx_gm.h"

namespace gc {
namespace {

// Also serves as the network of the record that `StartSdk` makes up for a known installation, so
// that `CountsAsOrganic` accepts it.
constexpr char kOrganic[] = "Organic";

/// The events whose tokens come from the tracker's server.
constexpr std::pair<const char*, std::string (KvxGmGameSettings::*)() const> kServerTokens[] = {
    {"FirstOpen", &KvxGmGameSettings::AdjustFirstOpenEventToken},
    {"FirstLevelCompleted", &KvxGmGameSettings::AdjustFirstLevelCompletedEvent},
    {"InterstitialShow", &KvxGmGameSettings::AdjustInterstitialShowEvent},
    {"RewardedShow", &KvxGmGameSettings::AdjustRewardedShowEvent},
    {"InterstitialAttempt", &KvxGmGameSettings::AdjustInterstitialAttemptEvent},
    {"PaymentInit", &KvxGmGameSettings::AdjustPaymentInitEventToken},
    {"Gift", &KvxGmGameSettings::AdjustGiftEventToken}};

const KvxLog kLog("KvxGMAdjustController", DebugLevels::Debug);

// For these networks `ApplyAttribution` stores an empty source, so the launch is no deep-link
// session. The match is exact, including case.
bool CountsAsOrganic(const std::string& network) {
  return network == kOrganic || network == "Editor" || network == "Apple Search Ads";
}

}  // namespace

GC_COMPONENT(KvxGMAdjustController);

void KvxGMAdjustController::AdjustUniversalLinkingConfig::Describe(Fields& fields) {
  fields.Add("rawUniversalLink", RawUniversalLink);
  fields.Add("appScheme", AppScheme);
}

void KvxGMAdjustController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("appToken", _appToken);
  fields.Add("customEventTokens", _customEventTokens);
  fields.Add("universalLinkingConfig", _universalLinkingConfig);
  fields.Add("environment", _environment);
  fields.Add("sdkLogLevel", _sdkLogLevel);
  fields.Add("simulateDeeplink", _simulateDeeplink);
}

void KvxGMAdjustController::OnStart() {
  Object().KeepAcrossScenes();
  KvxAd::ImpressionTracked.Add(this, &KvxGMAdjustController::OnImpressionTracked);
  KvxAdController::InterstitialStartAttempted.Add(this, &KvxGMAdjustController::OnInterstitialAttempted);
  KvxAdController::AdStarted.Add(this, &KvxGMAdjustController::OnAdStarted);

  AddEventTokens();
  KvxGm::DoAfterInitialized({this, &KvxGMAdjustController::OnTrackerAccepted});
  InternetConnectionController::DoAfterConnectionAvailable({this, &KvxGMAdjustController::PrepareSdk});
}

// The server's names go in first, with empty tokens, so `emplace` refuses a custom entry of the
// same name. A custom "Gift", for example, is logged as an error and its token is ignored.
void KvxGMAdjustController::AddEventTokens() {
  for (const auto& [name, token] : kServerTokens) _adjustEventDictionary.emplace(name, "");
  for (const auto& [name, token] : _customEventTokens) {
    if (!_adjustEventDictionary.emplace(name, token).second) {
      Log::Error("[KvxGMAdjustController] - {} is reserved and ALREADY exists in event dictionary.", name);
    }
  }
}

// Replaces the empty placeholders with the server's tokens. This comes before the first-open
// report, which may run within this call if the deep-link check is already complete and would
// otherwise find an empty token.
void KvxGMAdjustController::OnTrackerAccepted() {
  for (const auto& [name, token] : kServerTokens)
    _adjustEventDictionary[name] = (KvxGm::GameSettings().*token)();

  const auto reportFirstOpen = [this] {
    if (KvxGm::Config()->IsFirstSession()) Report("FirstOpen");
  };
  DoAfterDeeplinkCheckCompleted({this, reportFirstOpen});
}

// Sends the token, not the name. A server event reported before the tracker has accepted finds its
// placeholder and ends in the empty-token error; `ReportOnceAccepted` avoids that by waiting.
void KvxGMAdjustController::Report(const std::string& eventName) const {
  const auto entry = _adjustEventDictionary.find(eventName);
  if (entry == _adjustEventDictionary.end()) {
    kLog.Error(fmt::format("Please add {} to custom event dictionary in KorvaxGMAdjust", eventName),
               "Report");
  } else if (entry->second.empty()) {
    kLog.Error(fmt::format("Token is empty for {}! Please add a valid token for event.", eventName),
               "Report");
  } else {
    kLog.Info("Adjust Track Event: " + eventName);
    Platform::GetAttribution().TrackEvent(entry->second);
  }
}

void KvxGMAdjustController::ReportOnceAccepted(const std::string& eventName) {
  // The name is copied, since the action may run long after the caller's string is gone.
  const auto report = [this, eventName] {
    kLog.Debug("Reported " + eventName);
    Report(eventName);
  };
  KvxGm::DoAfterInitialized({this, report});
}

void KvxGMAdjustController::ReportFirstLevelCompleted() { ReportOnceAccepted("FirstLevelCompleted"); }

void KvxGMAdjustController::OnInterstitialAttempted() { ReportOnceAccepted("InterstitialAttempt"); }

// Formats other than these two are not reported.
void KvxGMAdjustController::OnAdStarted(AdFormat format) {
  if (format == AdFormat::Interstitial) ReportOnceAccepted("InterstitialShow");
  if (format == AdFormat::RewardedVideo) ReportOnceAccepted("RewardedShow");
}

void KvxGMAdjustController::OnImpressionTracked(const std::string& /*adUnitId*/,
                                                const AdImpression& impression) {
  // Copies the JSON, because the impression is only borrowed for this call while forwarding may
  // wait for the deep-link check. The revenue source is read when forwarding happens.
  const auto forward = [json = impression.json.value_or("")] {
    kLog.Debug("Sending impressionData: " + json, "OnImpressionTrackedEvent");
    Platform::GetAttribution().TrackAdRevenue(Platform::GetAdMediation().RevenueSource(), json);
  };
  DoAfterDeeplinkCheckCompleted({this, forward});
}

// Without an app token the chain ends here, and the attribution service is not started.
void KvxGMAdjustController::PrepareSdk() {
  if (_appToken.empty()) return kLog.Error("Please enter Adjust AppToken. Adjust NOT initialized!", "Awake");

  // Kept in a member because `SessionFailed` starts the service again with it.
  // `attributionChanged` is left out here, as `StartSdk` sets it only when no id is stored yet.
  _adjustConfig = {
      .appToken = _appToken,
      .environment = _environment,
      .allowSuppressLogLevel = _sdkLogLevel == AttributionLogLevel::Suppress,
      .logLevel = _sdkLogLevel,
      .sendInBackground = false,
      .eventBuffering = true,
      .launchDeferredDeeplink = true,
      .deferredDeeplink = Action<const std::string&>(this, &KvxGMAdjustController::DeferredDeeplinkCallback),
      .sessionSucceeded = [] { kLog.Debug("Session Success!!!"); },
      .sessionFailed = Action<>(this, &KvxGMAdjustController::SessionFailed)};
  // `StartSdk` dereferences the configuration, so it must not run before there is one.
  CoroutineController::DoAfterCondition([] { return static_cast<bool>(KvxGm::Config()); },
                                        {this, &KvxGMAdjustController::StartSdk});
}

// Chooses by the stored id. Without one, the service is asked for an attribution. With one, say
// "abc", a record with id "abc" and network "Organic" takes the same path instead, and the
// deep-link check completes with false unless `_simulateDeeplink` is set.
void KvxGMAdjustController::StartSdk() {
  const KvxGmConfig& config = *KvxGm::Config();
  if (config.AdjustId().empty()) {
    _adjustConfig.attributionChanged =
        std::bind_front(OnAttributionChanged, Ref<KvxGMAdjustController>(this));
  } else {
    // An id is stored but the server has not yet confirmed the attribution, so the stored referral
    // must survive this launch's organic record.
    _hasUnreportedReferral = !config.IsAttributionUpdated();
    OnAttributionChanged(this, AttributionRecord{.adid = config.AdjustId(), .network = kOrganic});
  }

  // The callback has to be in the configuration by now, since this call hands the configuration
  // over.
  Platform::GetAttribution().Start(_adjustConfig);
  kLog.Debug(fmt::format("Adjust started. Environment: {}, LogLevel: {}", EnumName(_environment),
                         EnumName(_sdkLogLevel)));
}

// Static and given a `Ref`, so that no bare `this` waits in the queue. The reference is tested
// only when the dispatcher runs the action, as the component may have been destroyed in between.
void KvxGMAdjustController::OnAttributionChanged(Ref<KvxGMAdjustController> self,
                                                 std::optional<AttributionRecord> attribution) {
  Dispatcher::Enqueue([self, attribution = std::move(attribution)] {
    if (self) self->ApplyAttribution(attribution);
  });
}

void KvxGMAdjustController::ApplyAttribution(const std::optional<AttributionRecord>& attribution) {
  // Storing the id makes the next launch take the other branch of `StartSdk`. It is stored even
  // when the attribution is null, then from the service's current id.
  KvxGm::Config()->SetAdjustId(attribution ? attribution->adid : Platform::GetAttribution().CurrentId());
  if (!attribution) {
    kLog.Error("Attribution is NULL!!!");
    return SetAttribution("");
  }

  // Binds by position: adding, removing or reordering members of `AttributionRecord` breaks this
  // line or silently swaps values of the same type.
  const auto& [adid, network, campaign, adGroup, creative, trackerName, clickLabel, trackerToken] =
      *attribution;
  kLog.Debug(
      fmt::format("Attribution: adid: {}, network: {}, campaign: {}, adGroup: {}, creative: {}, trackerName: "
                  "{}, clickLabel: {}, "
                  "trackerToken: {}",
                  adid, network, campaign, adGroup, creative, trackerName, clickLabel, trackerToken));
  // Tested before the network, so even an organic record becomes "DEBUG". A null attribution has
  // already returned above.
  if (_simulateDeeplink) {
    SetAttribution("DEBUG");
  } else if (CountsAsOrganic(network)) {
    SetAttribution("");
  } else {
    SetAttribution(network, campaign, adGroup, creative);
  }
}

void KvxGMAdjustController::SetAttribution(const std::string& deeplinkSource, const std::string& refCampaign,
                                           const std::string& refAdGroup, const std::string& refCreative) {
  // Must come first, because `IsDeeplinkSession` reads it in the rest of this method.
  _refSource = deeplinkSource;
  kLog.Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND! DeeplinkSource: " + deeplinkSource
                                : "Valid deeplink could NOT be found!");

  // Every later launch counts as organic, which must not wipe out what the server has yet to hear of the
  // first.
  KvxGmConfig& config = *KvxGm::Config();
  // Suppose the first launch stored "NetA" and the server has not confirmed it. The second launch
  // arrives with an empty source and the flag set, so both conditions are false and "NetA" stays.
  // Had it been confirmed, the flag would be false and the four values would be overwritten with
  // empty ones.
  if (IsDeeplinkSession() || !_hasUnreportedReferral) {
    config.SetRefSource(deeplinkSource);
    config.SetRefCampaign(refCampaign);
    config.SetRefAdGroup(refAdGroup);
    config.SetRefCreative(refCreative);
  }
  // Tried again at each launch that gets here until the configuration says that the attribution is
  // updated.
  if (!config.IsAttributionUpdated()) {
    KvxGm::DoAfterInitialized([] { KvxGm::Reporting()->UpdatePlayerAttribution(); });
  }

  // Set before raising, so that a handler calling `DoAfterDeeplinkCheckCompleted` has its action
  // run at once instead of waiting for another raise.
  _isDeeplinkCheckCompleted = true;
  DeeplinkCheckCompleted.Raise(IsDeeplinkSession());
}

// Runs the action within the call when the check is complete, else once at the next completion.
// The action is not told whether a deep link was found; it can ask `IsDeeplinkSession`.
void KvxGMAdjustController::DoAfterDeeplinkCheckCompleted(Action<> action) {
  if (_isDeeplinkCheckCompleted) {
    action();
  } else {
    DeeplinkCheckCompleted.AddOnce(this, [action](bool) { action(); });
  }
}

// Only passes the path on; it changes neither the stored source nor the result of
// `IsDeeplinkSession`.
void KvxGMAdjustController::DeferredDeeplinkCallback(const std::string& deeplinkPath) {
  OpenedWithDeferredDeeplink.Raise(deeplinkPath);
  kLog.Debug("Deferred Deeplink Path: " + deeplinkPath);
}

// `_adjustConfig` is complete by then, since `StartSdk` finished it before the first start.
void KvxGMAdjustController::SessionFailed() {
  kLog.Debug("Session Failed!!!");
  Platform::GetAttribution().Start(_adjustConfig);
}

}  // namespace gc
