#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/clock.h"
#include "engine/routine/routine.h"
#include "foundations/ad_format.h"
#include "foundations/json.h"
#include "services/tracker/impression_data.h"

namespace gc {

/// The tracker's reports, other than progress. Chief among them is the session: at each pause after the
/// server has accepted, how long the game was played and which ads it showed.
class KvxGmReporting : public Tracked {
 public:
  /// Whether the payment was approved, and the server's reply when there is one.
  using PaymentCallback = Action<bool, const std::optional<KorvaxUtils::JsonObject>&>;

  KvxGmReporting();

  /// Counts one watch that no network is known for.
  void SaveAdWatched(AdFormat adFormat);
  void SaveAdWatched(const ImpressionData& record);

  /// Sends and forgets what was counted. `duration` is in seconds; below 1 nothing is sent or forgotten.
  void ReportSession(int duration);

  /// Sends the stored referral values, once for each installation, until the server takes them.
  void UpdatePlayerAttribution();

  /// Waits for the server to accept the client. One at a time: see `IsPaymentInProgress`.
  void Payment(bool isSubscription, const std::string& receipt, bool userInitiated,
               std::optional<double> price, const std::optional<std::string>& currency,
               PaymentCallback callback);
  bool IsPaymentInProgress() const;

  /// Sends the token, once for each installation, until the server takes it. `pushServiceId` is not sent.
  void UpdatePushToken(const std::string& token, const std::string& pushServiceId);

  /// The callback gets whether the server took it. Before the client is accepted nothing happens.
  void UpdateAbTestAttributes(int abTestId, int abTestGroup, Action<bool> callback);

 private:
  struct Purchase {
    bool isSubscription;
    std::string receipt;
    bool userInitiated;
    std::optional<double> price;
    std::optional<std::string> currency;
  };

  void BeginSessions();
  void OnPauseStateChanged(bool paused);

  Routine UpdatePlayerAdjustAttributionRoutine();
  Routine PaymentRoutine(Purchase purchase, PaymentCallback callback);
  Routine UpdatePushTokenRoutine(std::string token, std::string pushServiceId);
  Routine UpdateAbTestAttributesCoroutine(int abTestId, int abTestGroup, Action<bool> callback);

  Stopwatch _stopwatch;                  ///< Since the last resume.
  std::map<AdFormat, int> _watchCounts;  ///< Since the last report.
  ImpressionDataContainer _impressions;  ///< Since the last report: one for each network and format.
  std::string _paymentRoutineKey;
};

}  // namespace gc
