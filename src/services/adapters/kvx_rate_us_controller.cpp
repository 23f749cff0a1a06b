/*
 * Counts calls to `ShowRateUs` and, when one is due, pings before it bothers the store. A
 * successful ping leads to `InitiateRateUs`, whose first routine fetches the store's leave into
 * `playReviewInfo`. When that routine ends, `OnReviewInfoRequested` starts the second, which uses
 * the leave up.
 */
#include "services/adapters/kvx_rate_us_controller.h"

#include "engine/storage/settings.h"
#include "foundations/coroutine_controller.h"
#include "foundations/internet_connection_controller.h"
#include "foundations/kvx_log.h"
#include "platform/platform.h"
#include "platform/store_review.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/remote_variable.h"

namespace gc::KvxRateUsController {
namespace {

// Special values of the remote interval; other values are divisors of the call count.
constexpr int kNever = 0;
constexpr int kEveryCall = -1;
constexpr char kRateUsShownKey[] = "korvaxRateUsShown";

const KvxLog kLog("KvxRateUsController", DebugLevels::Debug);

struct RemoteSwitches {
  RemoteInt RateUsInterval{"rateUsInterval", 5};
  RemoteBool RateUsEnabled{"rateUsEnabled", false};
};

// Empty until `Initialize`; until then `IsDue` answers false.
Global<std::optional<RemoteSwitches>> remote;
Global<int> rateUsTryCount;
Global<std::optional<ReviewInfo>> playReviewInfo;  ///< Serves one launch.

// With an interval of 5, calls 5, 10 and 15 are due. The test against `kNever` must stay ahead of
// the remainder, which would otherwise divide by zero.
bool IsDue(int count) {
  const std::optional<RemoteSwitches>& switches = *remote;
  if (!KvxGm::IsInitialized() || !switches || !switches->RateUsEnabled) return false;

  const int interval = switches->RateUsInterval;
  return interval == kEveryCall || (interval != kNever && count % interval == 0);
}

void OnPinged(bool reachable) {
  if (reachable) {
    InitiateRateUs();
  } else {
    kLog.Error("Ping not successful");
  }
}

// A failed request leaves no info behind, so the prompt is launched only after a request that
// succeeded and was not stopped.
void OnReviewInfoRequested(bool stopped) {
  kLog.Debug(fmt::format("Request Info Finished. Is PlayReviewInfo null ? {}", BoolText(!*playReviewInfo)));
  if (!stopped && *playReviewInfo) CoroutineController::StartCoroutine(LaunchReviewFlow());
}

}  // namespace

void Initialize() { remote->emplace(); }

void ShowRateUs() {
  // Increments before testing, so the first call counts as 1; a count of 0 would be due at every
  // interval but `kNever`.
  if (IsDue(++*rateUsTryCount)) InternetConnectionController::PingGoogle(&OnPinged);
}

void InitiateRateUs() {
  // Set before the store answers, so it stays set even if the request fails.
  SetRateUsShown(true);
  kLog.Debug("Initiate Rate Us Android");
  CoroutineController::StartCoroutine(RequestReviewInfo(), /*overrideIfExists=*/false,
                                      &OnReviewInfoRequested);
}

Routine RequestReviewInfo() {
  constexpr char kPrefix[] = "RequestReviewInfo";
  kLog.Debug("Start", kPrefix);
  const auto operation = Platform::GetStoreReview().RequestReviewInfo();
  while (!operation->isDone) co_await NextFrame();

  if (!operation->error.empty()) {
    kLog.Error("Request Review Info Error: " + operation->error, kPrefix);
    co_return;
  }
  *playReviewInfo = operation->info;
  kLog.Debug("Finished", kPrefix);
}

Routine LaunchReviewFlow() {
  constexpr char kPrefix[] = "LaunchReviewFlow";
  kLog.Debug("Start", kPrefix);
  // A reference into the global, so the info must stay in place until the store has finished with
  // it.
  const std::optional<ReviewInfo>& info = *playReviewInfo;
  if (!info) {
    kLog.Error("Play Review Info is NULL!", kPrefix);
    co_return;
  }

  const auto operation = Platform::GetStoreReview().LaunchReviewFlow(*info);
  while (!operation->isDone) co_await NextFrame();

  // Cleared after success and error alike, so another prompt needs a new request.
  playReviewInfo->reset();
  if (!operation->error.empty()) kLog.Error("Launch Review Flow Error: " + operation->error, kPrefix);
  kLog.Debug("Finished", kPrefix);
}

bool RateUsShown() { return Settings::GetInt(kRateUsShownKey) == 1; }

void SetRateUsShown(bool shown) { Settings::SetInt(kRateUsShownKey, shown); }

}  // namespace gc::KvxRateUsController
