/*
 * Runs a keyed routine inside a wrapper routine on CoroutineWorker, which steps it, passes on its
 * waits and reports the end. Stop only sets flags; the wrapper sees them after the current wait,
 * then calls the callback and raises Finished.
 */
#include "foundations/kvx_coroutine.h"

#include "engine/core/error.h"
#include "foundations/coroutine_worker.h"

namespace gc::KorvaxCoroutine {

KvxCoroutine::KvxCoroutine(std::string key, Routine routine, Action<bool> callback)
    : _key(std::move(key)), _routine(std::move(routine)), _callback(std::move(callback)) {}

void KvxCoroutine::Start() {
  _running = true;
  // The wrapper holds a shared_ptr to this object, so the object must already be owned by one when
  // Start is called.
  _wrapper = CoroutineWorker::Instance().StartRoutine(CallWrapper(shared_from_this()));
}

void KvxCoroutine::Stop() {
  _stopped = true;
  _running = false;
}

bool KvxCoroutine::IsAbandoned() const {
  return _running && (_routine.Owner().HasEnded() || !_wrapper.IsRunning());
}

bool KvxCoroutine::IsDoomed() const {
  const auto* owner = dynamic_cast<const Component*>(_routine.Owner().Target());
  return owner && owner->IsDoomed();
}

Routine KvxCoroutine::CallWrapper(std::shared_ptr<KvxCoroutine> self) {
  co_await NextFrame();
  while (self->_running) {
    std::optional<Wait> wait = self->Step();
    if (!wait) break;
    co_await std::move(*wait);
  }

  // Cleared first, so that the callback and the listeners already see Running() as false.
  self->_running = false;
  Guarded(self->_callback.Owner(), [&] { self->_callback(self->_stopped); });
  self->Finished.Raise(*self, self->_stopped);
}

/// A routine that fails, or has lost its owner, did not get to its end and so counts as stopped.
std::optional<Wait> KvxCoroutine::Step() {
  std::optional<Wait> wait;
  if (_routine.Owner().HasEnded() || !Guarded(_routine.Owner(), [&] { wait = _routine.Step(); })) Stop();
  return wait;
}

}  // namespace gc::KorvaxCoroutine
