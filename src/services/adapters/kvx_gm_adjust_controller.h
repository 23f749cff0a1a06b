#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundations/ad_format.h"
#include "foundations/serializable_dictionary.h"
#include "foundations/singleton_behaviour.h"
#include "platform/ad_mediation.h"
#include "platform/attribution.h"

namespace gc {

/// Starts the attribution service once the device is online, hands what it finds to the tracker client, and
/// reports game events to it by the tokens that the tracker's server gives.
class KvxGMAdjustController : public SingletonBehaviour<KvxGMAdjustController> {
 public:
  void Describe(Fields& fields) override;

  /// Logs an error for a name that is unknown or has no token.
  void Report(const std::string& eventName) const;
  void ReportFirstLevelCompleted();

  /// Stores where the installation came from, and completes the deep-link check. An empty source is organic.
  void SetAttribution(const std::string& deeplinkSource, const std::string& refCampaign = "",
                      const std::string& refAdGroup = "", const std::string& refCreative = "");

  bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
  bool IsDeeplinkSession() const { return !_refSource.empty(); }
  void DoAfterDeeplinkCheckCompleted(Action<> action);

  /// With `IsDeeplinkSession`.
  Event<bool> DeeplinkCheckCompleted;
  /// With the link's path.
  Event<const std::string&> OpenedWithDeferredDeeplink;

 protected:
  void OnStart() override;

 private:
  struct EventKeys : SerializableDictionary<std::string, std::string> {};

  struct AdjustUniversalLinkingConfig {
    void Describe(Fields& fields);

    std::string RawUniversalLink;
    std::string AppScheme;
  };

  void AddEventTokens();
  void OnTrackerAccepted();
  void ReportOnceAccepted(const std::string& eventName);
  void OnInterstitialAttempted();
  void OnAdStarted(AdFormat format);
  void OnImpressionTracked(const std::string& adUnitId, const AdImpression& impression);

  void PrepareSdk();
  void StartSdk();
  /// Safe on any thread.
  static void OnAttributionChanged(Ref<KvxGMAdjustController> self,
                                   std::optional<AttributionRecord> attribution);
  void ApplyAttribution(const std::optional<AttributionRecord>& attribution);
  void DeferredDeeplinkCallback(const std::string& deeplinkPath);
  void SessionFailed();

  std::string _appToken;  ///< Never to be logged.
  EventKeys _customEventTokens;
  AdjustUniversalLinkingConfig _universalLinkingConfig;
  AttributionEnvironment _environment = AttributionEnvironment::Production;
  AttributionLogLevel _sdkLogLevel = AttributionLogLevel::Suppress;
  bool _simulateDeeplink = false;  ///< Treats every attribution as a deep link from "DEBUG".

  std::map<std::string, std::string> _adjustEventDictionary;  ///< Tokens by event name.
  AttributionConfig _adjustConfig;
  bool _hasUnreportedReferral = false;  ///< From an earlier launch.
  bool _isDeeplinkCheckCompleted = false;
  std::string _refSource;  ///< Of this launch.
};

}  // namespace gc
