/*
 * Runs a fixed timetable of routines that are started, replaced, stopped by key or left to end.
 * `OnStart` schedules everything up front, and some steps schedule their own stop three seconds
 * later. Unkeyed counting is replaced at 3 and stopped at 6, keyed counting runs from 12 to 15,
 * and the routine that ends by itself starts at 18.
 */
#include "toolbox/samples/korvax_coroutine_demo.h"

#include "foundations/coroutine_controller.h"

namespace gc::KorvaxCoroutine::Demo {

GC_COMPONENT(KorvaxCoroutineDemo);

namespace {

constexpr char kDoomedKey[] = "killme";
constexpr char kCounterKey[] = "myKey";
constexpr float kCountingSeconds = 3;

}  // namespace

using CoroutineController::DoAfterGivenTime;
using CoroutineController::StartCoroutine;
using CoroutineController::StopCoroutine;

void KorvaxCoroutineDemo::OnStart() {
  StartCoroutine(RoutineWithoutKey());
  DoAfterGivenTime(3, {this, &KorvaxCoroutineDemo::OverrideRoutineWithoutKey});

  // Due one second before the action below, which is registered under the same key and so is
  // cancelled before it can log.
  DoAfterGivenTime(9, {this, [] { StopCoroutine(kDoomedKey); }});
  DoAfterGivenTime(10, {this, [] { Log::Error("This should NOT be shown!"); }}, kDoomedKey);

  // This helper takes the action first and the delay second.
  ActionExtensions::DoAfterGivenTime({this, &KorvaxCoroutineDemo::StartRoutineWithKey}, 12);
  DoAfterGivenTime(18, {this, &KorvaxCoroutineDemo::StartRoutineThatEnds});
}

void KorvaxCoroutineDemo::OverrideRoutineWithoutKey() {
  Log::Info("OVERRIDE!");
  StartCoroutine(RoutineWithoutKey(), /*overrideIfExists=*/true);

  const auto stop = [this] {
    Log::Info("STOP!");
    // No handle to the running routine is kept, so a fresh one from the same method tells which to
    // stop.
    StopCoroutine(RoutineWithoutKey());
  };
  DoAfterGivenTime(kCountingSeconds, {this, stop});
}

void KorvaxCoroutineDemo::StartRoutineWithKey() {
  StartCoroutine(RoutineWithKey(), kCounterKey);
  DoAfterGivenTime(kCountingSeconds, {this, [] { StopCoroutine(kCounterKey); }});
}

void KorvaxCoroutineDemo::StartRoutineThatEnds() {
  StartCoroutine(RoutineWillDieItSelf(), /*overrideIfExists=*/false, [](bool stopped) {
    Log::Info("RoutineWillDieItSelf died by itself. IsStopped: {}", stopped ? "True" : "False");
  });
}

Routine KorvaxCoroutineDemo::RoutineWithoutKey() {
  // The count belongs to one run, so the replacement starts again from #1.
  for (int count = 1;; ++count) {
    co_await Seconds(1);
    Log::Info("W/O Key #{}", count);
  }
}

Routine KorvaxCoroutineDemo::RoutineWithKey() {
  for (int count = 1;; ++count) {
    co_await Seconds(1);
    Log::Info("W Key #{}", count);
  }
}

Routine KorvaxCoroutineDemo::RoutineWillDieItSelf() { co_await Seconds(1); }

}  // namespace gc::KorvaxCoroutine::Demo
