/*
 * Keeps running routines in a map by key, so that a key has at most one holder. Starting, stopping
 * and asking all go through Find, which clears an abandoned holder on the way. An entry leaves
 * through Unregister, called by the routine's own Finished event or by Stop. Delayed actions
 * become small routines made of a wait and a call, which use the map if they have a key and go
 * straight to the worker if not.
 */
#include "foundations/coroutine_controller.h"

#include <map>

#include "foundations/coroutine_worker.h"
#include "foundations/kvx_log.h"

namespace gc::KorvaxCoroutine::CoroutineController {
namespace {

const KvxLog kLog("CoroutineController", DebugLevels::Warning);

Global<std::map<std::string, std::shared_ptr<KvxCoroutine>>> coroutines;

/// Frees a routine's key, unless that has passed to another routine already.
void Unregister(KvxCoroutine& coroutine, bool stopped) {
  const auto entry = coroutines->find(coroutine.Key());
  // A stopped routine can still report Finished after Stop has unregistered it. Comparing
  // addresses makes that late call do nothing.
  if (entry == coroutines->end() || entry->second.get() != &coroutine) return;

  // The map may hold the last shared pointer, so the extracted entry has to live until the
  // listeners are done with the reference. The key is already free when they run.
  const auto keptAlive = coroutines->extract(entry);
  CoroutineFinished.Raise(coroutine, stopped);
}

void Stop(KvxCoroutine& coroutine) {
  coroutine.Stop();
  Unregister(coroutine, true);
}

/// The routine that holds a key. An abandoned one loses its key here, rather than a frame later.
KvxCoroutine* Find(const std::string& key) {
  const auto entry = coroutines->find(key);
  if (entry == coroutines->end()) return nullptr;
  if (!entry->second->IsAbandoned()) return entry->second.get();

  Stop(*entry->second);
  // Stop raises CoroutineFinished, whose listeners may have started another routine under this
  // key, so the map is searched afresh.
  return Find(key);
}

// Both parameters are taken by value because the routine outlives the call that makes it, and
// references would dangle.
Routine WaitThenRun(Wait wait, Action<> action) {
  co_await std::move(wait);
  action();
}

void DoAfter(Wait wait, Action<> action, const OptionalKey& key, bool overrideIfExists) {
  // Read first, since the next line moves the action away.
  const Lifetime owner = action.Owner();
  Routine routine = WaitThenRun(std::move(wait), std::move(action));
  routine.SetOwner(owner);
  if (key) {
    StartCoroutine(std::move(routine), key, overrideIfExists);
  } else {
    CoroutineWorker::Instance().StartRoutine(std::move(routine));
  }
}

}  // namespace

void StartCoroutine(Routine routine, const OptionalKey& givenKey, bool overrideIfExists,
                    Action<bool> onFinished) {
  // The derived key has to be taken before the routine is moved into its KvxCoroutine.
  const std::string key = givenKey ? *givenKey : GenerateKey(routine);
  if (const KvxCoroutine* holder = Find(key)) {
    // A level is made in the frame that destroys the last one, whose routines must not stand in its way.
    if (!overrideIfExists && !holder->IsDoomed()) {
      kLog.Error(fmt::format(
          "Coroutine ALREADY exists! Key: {}\n"
          "Hint: You can override it or if you want multiple instances then give this coroutine a key!",
          key));
      return;
    }
    kLog.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + key);
    StopCoroutine(key);
  }

  kLog.Debug("Coroutine will be started. Key: " + key);
  const auto coroutine = std::make_shared<KvxCoroutine>(key, std::move(routine), std::move(onFinished));
  coroutine->Finished.Add(Unregister);
  coroutine->Start();
  // Entering the map after Start relies on the first step coming a frame later. A routine that
  // finished inside Start would look for its entry before it was there.
  coroutines->insert_or_assign(key, coroutine);
  CoroutineStarted.Raise(*coroutine);
}

void StopCoroutine(const std::string& key) {
  KvxCoroutine* coroutine = Find(key);
  if (!coroutine) {
    kLog.Error("Coroutine does NOT exist! Key: " + key);
    return;
  }
  Stop(*coroutine);
  kLog.Debug("Coroutine is STOPPED! Key: " + key);
}

void StopCoroutine(const Routine& routine) {
  // The routine given here only supplies the derived key; what stops is the one registered under
  // it.
  if (routine) StopCoroutine(GenerateKey(routine));
}

bool IsCoroutineRunning(const std::string& key) {
  const KvxCoroutine* coroutine = Find(key);
  return coroutine && coroutine->Running();
}

bool IsCoroutineRunning(const Routine& routine) { return IsCoroutineRunning(GenerateKey(routine)); }

std::string GenerateKey(const Routine& routine) { return routine.Name(); }

void DoAfterGivenTime(float seconds, Action<> action, const OptionalKey& key, bool overrideIfExists,
                      bool ignoreTimeScale) {
  DoAfter(ignoreTimeScale ? RealSeconds(seconds) : Seconds(seconds), std::move(action), key,
          overrideIfExists);
}

void DoAfterCondition(std::function<bool()> condition, Action<> action, const OptionalKey& key) {
  DoAfter(Until(std::move(condition)), std::move(action), key, false);
}

void DoAfterFixedUpdate(Action<> action, const OptionalKey& key, bool ignoreTimeScale) {
  DoAfterGivenTime(Clock::kPhysicsStep, std::move(action), key, false, ignoreTimeScale);
}

}  // namespace gc::KorvaxCoroutine::CoroutineController
