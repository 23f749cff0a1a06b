#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "foundations/kvx_coroutine.h"

namespace gc {
namespace KorvaxCoroutine {

/// Keyed routines and delayed actions. They run on while their object is inactive and across scenes. One that
/// has an owner (a routine that is a method, an action given as `{this, ...}`) ends with it and frees its
/// key.
///
///     CoroutineController::StartCoroutine(MoveRoutine(), fmt::format("MoveRoutine{}", InstanceId()), true);
///     CoroutineController::DoAfterGivenTime(0.5f, {this, [this] { Complete(true); }});
namespace CoroutineController {

using OptionalKey = std::optional<std::string>;

/// Starts a routine under `key`, or else under `GenerateKey(routine)`. Its first step comes on the next
/// frame. A busy key refuses it, without a callback, unless `overrideIfExists` stops the routine that holds
/// the key. `onFinished` is told whether the routine was stopped; at a natural end it runs before the key is
/// free.
void StartCoroutine(Routine routine, const OptionalKey& key = {}, bool overrideIfExists = false,
                    Action<bool> onFinished = {});

/// Under the derived key. A template only so that a text is never taken for a truth value.
void StartCoroutine(Routine routine, std::same_as<bool> auto overrideIfExists, Action<bool> onFinished = {}) {
  StartCoroutine(std::move(routine), std::nullopt, overrideIfExists, std::move(onFinished));
}

/// Frees the key at once. The routine takes no further step; its `onFinished` comes when its pending wait is
/// over.
void StopCoroutine(const std::string& key);
void StopCoroutine(const Routine& routine);

bool IsCoroutineRunning(const std::string& key);
bool IsCoroutineRunning(const Routine& routine);

/// Stopping a free key is otherwise logged as an error.
inline void StopIfRunning(const std::string& key) {
  if (IsCoroutineRunning(key)) StopCoroutine(key);
}

/// "Class.Function": the same for every object of the class.
std::string GenerateKey(const Routine& routine);

// Without a key the wait begins within the call and cannot be stopped. With one it is a keyed routine, and
// begins a frame later.

void DoAfterGivenTime(float seconds, Action<> action, const OptionalKey& key = {},
                      bool overrideIfExists = false, bool ignoreTimeScale = true);
/// Asks once a frame, and never after the action's owner is gone.
void DoAfterCondition(std::function<bool()> condition, Action<> action, const OptionalKey& key = {});
/// After as long as one physics step takes.
void DoAfterFixedUpdate(Action<> action, const OptionalKey& key = {}, bool ignoreTimeScale = true);

inline StaticEvent<const KvxCoroutine&> CoroutineStarted;
/// Raised when a routine's key is freed, with whether it was stopped.
inline StaticEvent<const KvxCoroutine&, bool> CoroutineFinished;

}  // namespace CoroutineController

/// The same operations with the routine first.
namespace EnumeratorExtensions {

using CoroutineController::StartCoroutine;
using CoroutineController::StopCoroutine;
inline void StopCoroutine(const Routine&, const std::string& key) { CoroutineController::StopCoroutine(key); }

}  // namespace EnumeratorExtensions

namespace ActionExtensions {

inline void DoAfterGivenTime(Action<> action, float seconds,
                             const CoroutineController::OptionalKey& key = {}) {
  CoroutineController::DoAfterGivenTime(seconds, std::move(action), key);
}

}  // namespace ActionExtensions
}  // namespace KorvaxCoroutine

namespace CoroutineController = KorvaxCoroutine::CoroutineController;

}  // namespace gc
