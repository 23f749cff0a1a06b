#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/routine/routine.h"

namespace gc::KorvaxCoroutine {

/// One keyed routine of `CoroutineController`. It keeps itself alive until its last wait is over.
class KvxCoroutine : public std::enable_shared_from_this<KvxCoroutine> {
 public:
  KvxCoroutine(std::string key, Routine routine, Action<bool> callback);

  const std::string& Key() const { return _key; }
  bool Running() const { return _running; }

  /// The routine takes its first step on the next frame.
  void Start();
  /// The routine takes no further step; the callback comes when its pending wait is over.
  void Stop();

  /// True when it is running in name only: its owner is gone, or an error in one of its waits has ended it.
  bool IsAbandoned() const;
  /// True when its owner is a component that will be gone by the end of the frame.
  bool IsDoomed() const;

  /// Raised once, after the callback, with whether it was stopped.
  Event<KvxCoroutine&, bool> Finished;

 private:
  static Routine CallWrapper(std::shared_ptr<KvxCoroutine> self);
  std::optional<Wait> Step();

  std::string _key;
  Routine _routine;
  Action<bool> _callback;
  RoutineHandle _wrapper;
  bool _running = false;
  bool _stopped = false;
};

}  // namespace gc::KorvaxCoroutine
