#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace gc {

class Component;

/// A started routine and the nested ones that it waits for.
struct RunningRoutine {
  struct Level {
    Routine routine;
    Lifetime waiter;  ///< The owner of the routine that awaits this one.
  };

  std::vector<Level> stack;  ///< The innermost last.
  std::optional<Wait> wait;
  double dueAt = 0;
  std::int64_t waitingSinceFrame = 0;
  Ref<Component> host;
  int hostEpoch = 0;
  bool isStopped = false;
};

/// Steps the started routines, in the order they were started. For the engine.
class Scheduler {
 public:
  static Scheduler& Instance();
  static bool IsRunning(const RunningRoutine& running);

  RoutineHandle Start(Routine routine, Ref<Component> host);
  int RunningCount() const;

  /// Resumes those whose frame, time or condition has come.
  void RunFrame();
  void RunAfterPhysicsStep() { Resume(Wait::Kind::PhysicsStep); }
  void RunEndOfFrame() { Resume(Wait::Kind::EndOfFrame); }
  void Clear() { std::exchange(_running, {}).clear(); }

 private:
  void Resume(Wait::Kind kind);
  static bool IsDue(RunningRoutine& running);
  static void DropOrphans(RunningRoutine& running);
  static void Advance(RunningRoutine& running);

  std::vector<std::shared_ptr<RunningRoutine>> _running;
};

}  // namespace gc
