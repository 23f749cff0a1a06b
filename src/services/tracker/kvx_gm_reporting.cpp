#include "services/tracker/kvx_gm_reporting.h"

#include "engine/storage/json_mapping.h"
#include "foundations/coroutine_controller.h"
#include "foundations/kvx_log.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "services/tracker/kvx_gm_helper.h"

namespace gc {
namespace {

using KorvaxUtils::JsonObject;

const KvxLog kLog("KvxGm", DebugLevels::Debug);

bool CheckAccepted(std::string_view prefix = {}) {
  if (!KvxGm::IsInitialized()) kLog.Error("Korvax GM is NOT initialized yet!", prefix);
  return KvxGm::IsInitialized();
}

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Fullscreen";
    case AdFormat::RewardedVideo: return "Rewarded Video";
    default: return "";
  }
}

}  // namespace

KvxGmReporting::KvxGmReporting() { KvxGm::DoAfterInitialized({this, &KvxGmReporting::BeginSessions}); }

void KvxGmReporting::BeginSessions() {
  KvxGmControllerBase::PauseStateChanged.Add(this, &KvxGmReporting::OnPauseStateChanged);
  kLog.Debug("Initial session date set!");
  _stopwatch.Start();
}

void KvxGmReporting::SaveAdWatched(AdFormat adFormat) {
  ++_watchCounts[adFormat];
  SaveAdWatched(ImpressionData{.adNetwork = "NaN", .adUnitFormat = FormatName(adFormat), .watchCount = 1});
  kLog.Debug("Ad Watch is count");
}

void KvxGmReporting::SaveAdWatched(const ImpressionData& record) {
  for (ImpressionData& saved : _impressions.impressionDataList) {
    if (saved.adNetwork != record.adNetwork || saved.adUnitFormat != record.adUnitFormat) continue;
    saved.watchCount += record.watchCount;
    saved.adRevenue += record.adRevenue;
    return;
  }
  _impressions.impressionDataList.push_back(record);
}

void KvxGmReporting::OnPauseStateChanged(bool paused) {
  if (!paused) {
    _stopwatch.Reset();
    return _stopwatch.Start();
  }
  _stopwatch.Stop();
  const int duration = RoundToInt(static_cast<float>(_stopwatch.Seconds()));
  ReportSession(duration);
  kLog.Debug(fmt::format("Paused,\nTimeBeforePause: {}", duration));
}

void KvxGmReporting::ReportSession(int duration) {
  if (!CheckAccepted()) return;
  if (duration < 1) return kLog.Error("Duration can NOT be lower than 1!");

  const int banners = _watchCounts[AdFormat::Banner];
  const int interstitials = _watchCounts[AdFormat::Interstitial];
  const int rewarded = _watchCounts[AdFormat::RewardedVideo];

  Form form = KvxGmHelper::CreatePlayerRequest();
  form.Add("duration", duration);
  if (KvxGm::GameSettings().LegacyMarketingEnabled()) {
    form.Add("rewardedWatched", rewarded);
    form.Add("interstitialWatched", interstitials);
    form.Add("bannerWatched", banners);
  } else {
    form.Add("impressionData", JsonMapping::ToJson(_impressions));
  }
  KvxGmHelper::Post("/updateSession", form, Http::kNoTimeout);

  kLog.Debug(
      fmt::format("Session report Duration: {}\nBanner Count: {}\nInterstitial Count: {}\nRewarded Count: {}",
                  duration, banners, interstitials, rewarded));
  _watchCounts.clear();
  _impressions = {};
}

void KvxGmReporting::UpdatePlayerAttribution() {
  CoroutineController::StartCoroutine(UpdatePlayerAdjustAttributionRoutine());
}

Routine KvxGmReporting::UpdatePlayerAdjustAttributionRoutine() {
  if (!CheckAccepted("UpdatePlayerAdjustAttributionRoutine")) co_return;
  if (KvxGm::Config()->IsAttributionUpdated()) {
    kLog.Error("Player Attribution data is ALREADY updated!");
    co_return;
  }

  Form form = KvxGmHelper::CreatePlayerRequest();
  KvxGmHelper::AddAttribution(form);
  const HttpRequest request = KvxGmHelper::Post("/updatePlayerAdjustAttributes", form, KvxGmHelper::kTimeout);
  kLog.Debug("Sending UpdatePlayerAdjustAttributes request");
  co_await request.Finished();

  if (request.Reply().IsOk()) {
    kLog.Debug("Player Attribution data is updated successfully");
    KvxGm::Config()->SetIsAttributionUpdated(true);
  } else {
    kLog.Error("Player Attribution data could NOT be updated! Retrying...");
    CoroutineController::DoAfterGivenTime(KvxGmHelper::kRetryInterval,
                                          {this, &KvxGmReporting::UpdatePlayerAttribution});
  }
}

void KvxGmReporting::Payment(bool isSubscription, const std::string& receipt, bool userInitiated,
                             std::optional<double> price, const std::optional<std::string>& currency,
                             PaymentCallback callback) {
  const Purchase purchase{isSubscription, receipt, userInitiated, price, currency};
  const auto start = [this, purchase, callback] {
    if (purchase.receipt.empty()) {
      kLog.Error("Receipt is EMPTY!");
      return callback(false, std::nullopt);
    }
    kLog.Debug("Payment is started");
    Routine routine = PaymentRoutine(purchase, callback);
    _paymentRoutineKey = CoroutineController::GenerateKey(routine);
    CoroutineController::StartCoroutine(std::move(routine));
  };
  KvxGm::DoAfterInitialized({this, start});
}

bool KvxGmReporting::IsPaymentInProgress() const {
  return !_paymentRoutineKey.empty() && CoroutineController::IsCoroutineRunning(_paymentRoutineKey);
}

Routine KvxGmReporting::PaymentRoutine(Purchase purchase, PaymentCallback callback) {
  const std::string price = purchase.price ? fmt::to_string(*purchase.price) : "";
  kLog.Debug(fmt::format("isSubscription: {}, price: {}, currency: {}, userInitiated: {}",
                         purchase.isSubscription, price, purchase.currency.value_or(""),
                         purchase.userInitiated));

  Form form = KvxGmHelper::CreatePlayerRequest();
  form.Add("isSubscription", purchase.isSubscription ? 1 : 0);
  form.Add("receipt", purchase.receipt);
  form.AddUnlessEmpty("price", price);
  if (purchase.currency) form.Add("currency", *purchase.currency);
  form.Add("userInitiated", purchase.userInitiated ? 1 : 0);
  const HttpRequest request = KvxGmHelper::Post("/payment", form, Http::kNoTimeout);
  kLog.Debug("Sending PAYMENT request");
  co_await request.Finished();

  const HttpReply& reply = request.Reply();
  if (!reply.IsOk())
    kLog.Error("Payment REJECTED!" + KvxGmHelper::DescribeRejection(reply, purchase.receipt));
  std::optional<JsonObject> result;
  const bool isApproved = reply.IsOk() && KvxGmHelper::GetServerResult(reply.text, result, purchase.receipt);
  callback(isApproved, result);
  if (isApproved) kLog.Info("Payment APPROVED!");
}

void KvxGmReporting::UpdatePushToken(const std::string& token, const std::string& pushServiceId) {
  const auto start = [this, token, pushServiceId] {
    CoroutineController::StartCoroutine(UpdatePushTokenRoutine(token, pushServiceId));
  };
  KvxGm::DoAfterInitialized({this, start});
}

Routine KvxGmReporting::UpdatePushTokenRoutine(std::string token, std::string pushServiceId) {
  if (token.empty()) {
    kLog.Error("Push token can NOT be empty");
    co_return;
  }
  if (KvxGm::Config()->IsPushTokenSent()) {
    kLog.Error("PushToken is ALREADY updated!", "UpdatePushTokenRoutine");
    co_return;
  }

  Form form = KvxGmHelper::CreatePlayerRequest();
  form.Add("pushToken", token);
  const HttpRequest request = KvxGmHelper::Post("/updatePlayerPushAttributes", form, KvxGmHelper::kTimeout);
  co_await request.Finished();

  std::optional<JsonObject> result;
  if (request.Reply().IsOk() && KvxGmHelper::GetServerResult(request.Reply().text, result, token)) {
    kLog.Debug("Push Token is updated successfully");
    KvxGm::Config()->SetIsPushTokenSent(true);
  } else {
    kLog.Error("Push Attributes Update FAILED!" + KvxGmHelper::DescribeFailure(request.Reply(), token));
    const auto sendAgain = [this, token, pushServiceId] { UpdatePushToken(token, pushServiceId); };
    CoroutineController::DoAfterGivenTime(KvxGmHelper::kRetryInterval, {this, sendAgain});
  }
}

void KvxGmReporting::UpdateAbTestAttributes(int abTestId, int abTestGroup, Action<bool> callback) {
  CoroutineController::StartCoroutine(
      UpdateAbTestAttributesCoroutine(abTestId, abTestGroup, std::move(callback)));
}

Routine KvxGmReporting::UpdateAbTestAttributesCoroutine(int abTestId, int abTestGroup,
                                                        Action<bool> callback) {
  if (!CheckAccepted("UpdateAbTestAttributesCoroutine")) co_return;

  Form form = KvxGmHelper::CreatePlayerRequest();
  form.Add("abTestId", abTestId);
  form.Add("abTestGroup", abTestGroup);
  const HttpRequest request = KvxGmHelper::Post("/updatePlayerAbTestAttributes", form, KvxGmHelper::kTimeout);
  kLog.Debug("Sending updatePlayerAbTestAttributes request");
  co_await request.Finished();

  if (request.Reply().IsOk()) {
    kLog.Debug("AB Test Attributes is updated successfully");
  } else {
    kLog.Error("AB Test update FAILED!");
  }
  callback(request.Reply().IsOk());
}

}  // namespace gc
