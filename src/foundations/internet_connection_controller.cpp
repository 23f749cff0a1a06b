/*
 * Polls reachability in one endless coroutine and tells subscribers of each change, while pings
 * run separately under a key of their own. A ping routine waits for an answer or for its timer,
 * whichever comes first, and ReportPing then turns the outcome into one callback. Pings work
 * without Initialize, but the connection state does not.
 */
#include "foundations/internet_connection_controller.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "foundations/coroutine_controller.h"
#include "foundations/kvx_log.h"
#include "platform/network.h"
#include "platform/platform.h"

namespace gc::KorvaxUtils::InternetConnectionController {
namespace {

constexpr float kPollInterval = 1;
constexpr const char* kPingKey = "PingRoutine";
constexpr const char* kSkipTimerKey = "PingSkipTimer";

const KvxLog kLog("InternetConnectionController", DebugLevels::Info);

Global<bool> isInitialized;
Global<bool> hasConnection;

void ReadReachability() {
  const bool isReachable = Platform::GetNetwork().CurrentReachability() != Reachability::NotReachable;
  // The new value is stored before the event goes out, so subscribers that ask HasConnection get
  // it. The first read raises the event only when online, as the flag starts out false.
  if (std::exchange(*hasConnection, isReachable) != isReachable) StatusChanged.Raise(isReachable);
}

Routine PollReachability() {
  while (true) {
    ReadReachability();
    co_await RealSeconds(kPollInterval);
  }
}

void ReportPing(std::optional<int> time, const Action<bool>& callback) {
  if (!time) {
    kLog.Error("Ping failed.");
    callback(false);
    return;
  }

  kLog.Debug("Ping completed.");
  kLog.Debug(fmt::format("Ping time: {}", *time));
  if (*time >= 0 && *time <= PingTimeOutDuration) {
    callback(true);
    return;
  }

  kLog.Error(fmt::format("Rateus Timeout. ping.time:{}", *time));
  callback(false);
  CoroutineController::StopIfRunning(kSkipTimerKey);
}

// Takes the callback by value, because the routine lives on across frames after its caller
// returns.
Routine PingRoutine(Action<bool> callback) {
  Stopwatch watch;
  watch.Start();
  const std::unique_ptr<Ping> ping = Platform::GetNetwork().StartPing();
  kLog.Debug("Ping started");

  // The timer of a ping that completed early may still be running, and must not keep this one from its own.
  const auto skip = std::make_shared<bool>(false);
  // The timer shares ownership of the flag, so it can still set it after the routine has ended.
  CoroutineController::DoAfterGivenTime(PingTimeOutDuration / 1000.0f, Unowned([skip] { *skip = true; }),
                                        kSkipTimerKey, /*overrideIfExists=*/true);
  do {
    co_await NextFrame();
  } while (!*skip && !ping->Time());

  watch.Stop();
  // An answer that arrives in the same frame as the timer is still judged by its own time: 100
  // passes and 101 does not.
  ReportPing(ping->Time(), callback);
  kLog.Debug(fmt::format("Watch time: {:.0f}", watch.Seconds() * 1000));
}

}  // namespace

void Initialize() {
  if (std::exchange(*isInitialized, true)) return;

  // Read here so that HasConnection is already right when this returns.
  ReadReachability();
  CoroutineController::StartCoroutine(PollReachability());
}

bool HasConnection() { return *hasConnection; }

void DoAfterConnectionAvailable(Action<> action) {
  if (HasConnection()) {
    action();
  } else {
    // Offline, the next change can only be to online.
    StatusChanged.AddOnce(Unowned([action](bool) { action(); }));
  }
}

void PingGoogle(Action<bool> callback) {
  CoroutineController::StartCoroutine(PingRoutine(std::move(callback)), kPingKey);
}

}  // namespace gc::KorvaxUtils::InternetConnectionController
