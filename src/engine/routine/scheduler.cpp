/*
 * Keeps started routines moving. Each one has a shared record in a list, to which its
 * RoutineHandle points weakly. Start and the per-frame calls pick the records that may go on, and
 * Advance steps the innermost routine until it yields a wait to store. Stopping just makes
 * IsRunning false; the record stays listed until RunFrame sweeps it out or Clear empties the list.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace gc {
namespace {

/// Keeps a wait that ends exactly on a frame from slipping to the next by rounding.
constexpr double kSlack = 1e-6;

}  // namespace

Scheduler& Scheduler::Instance() {
  static Global<Scheduler> scheduler;
  return *scheduler;
}

bool Scheduler::IsRunning(const RunningRoutine& running) {
  if (running.isStopped || running.stack.empty() || running.stack.front().routine.Owner().HasEnded())
    return false;
  // No host was given, so there is no epoch to compare. A host that was given and is gone falls
  // through to the next line and counts as stopped.
  if (!running.host.Life().IsSet()) return true;
  return running.host && running.host->RoutineEpoch() == running.hostEpoch;
}

RoutineHandle Scheduler::Start(Routine routine, Ref<Component> host) {
  const auto running = std::make_shared<RunningRoutine>();
  running->stack.push_back({std::move(routine)});
  running->host = host;
  running->hostEpoch = host ? host->RoutineEpoch() : 0;
  _running.push_back(running);
  Advance(*running);
  return RoutineHandle(running);
}

int Scheduler::RunningCount() const {
  return static_cast<int>(
      std::ranges::count_if(_running, [](const auto& running) { return IsRunning(*running); }));
}

void Scheduler::RunFrame() {
  // By index: steps start other routines.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    // A step may grow the list, which moves the pointers but not the records, so this reference
    // stays valid. Routines added meanwhile lie beyond `count`; Start has already given them their
    // first step.
    RunningRoutine& running = *_running[i];
    if (IsRunning(running) && IsDue(running)) Advance(running);
  }
  std::erase_if(_running, [](const auto& running) { return !IsRunning(*running); });
}

void Scheduler::Resume(Wait::Kind kind) {
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    RunningRoutine& running = *_running[i];
    if (IsRunning(running) && running.wait && running.wait->_kind == kind) Advance(running);
  }
}

bool Scheduler::IsDue(RunningRoutine& running) {
  DropOrphans(running);
  if (!running.wait || running.wait->_owner.HasEnded()) return true;
  if (running.waitingSinceFrame == Clock::FrameCount()) return false;

  switch (running.wait->_kind) {
    case Wait::Kind::Frame: return true;
    // A wait of 0.15 made at time 2 is due at 2.15; a frame at 2.1499995 still passes, as the
    // slack lifts it to 2.1500005.
    case Wait::Kind::Seconds: return Clock::Time() + kSlack >= running.dueAt;
    case Wait::Kind::RealSeconds: return Clock::RealTime() + kSlack >= running.dueAt;
    case Wait::Kind::Condition: {
      bool holds = false;
      if (!Guarded(running.wait->_owner, [&] { holds = running.wait->_condition(); }))
        running.isStopped = true;
      return holds;
    }
    default: return false;
  }
}

/// Ends the nested routines that nobody waits for any more.
void Scheduler::DropOrphans(RunningRoutine& running) {
  // With A awaiting B and B awaiting C, the end of B's owner drops C. B then yields nothing when
  // stepped and is popped, and A goes on.
  const auto orphan =
      std::ranges::find_if(running.stack, [](const auto& level) { return level.waiter.HasEnded(); });
  if (orphan == running.stack.end()) return;

  running.wait.reset();
  running.stack.erase(orphan, running.stack.end());
}

void Scheduler::Advance(RunningRoutine& running) {
  running.wait.reset();
  while (IsRunning(running)) {
    DropOrphans(running);
    Routine& innermost = running.stack.back().routine;
    const Lifetime culprit = innermost.Owner().IsSet() ? innermost.Owner() : running.host.Life();

    std::optional<Wait> wait;
    // After an error `wait` is still empty, so the level is popped and the loop ends on
    // `isStopped`; the outer routines do not continue.
    if (!Guarded(culprit, [&] { wait = innermost.Step(); })) running.isStopped = true;

    if (!wait) {
      running.stack.pop_back();
    } else if (wait->_kind == Wait::Kind::Routine) {
      // The loop goes round again, so the nested routine takes its first step within this same
      // call.
      running.stack.push_back({std::move(wait->_nested), wait->_owner});
    } else {
      running.dueAt =
          (wait->_kind == Wait::Kind::Seconds ? Clock::Time() : Clock::RealTime()) + wait->_seconds;
      running.waitingSinceFrame = Clock::FrameCount();
      running.wait = std::move(wait);
      return;
    }
  }
}

bool RoutineHandle::IsRunning() const {
  const auto running = _running.lock();
  return running && Scheduler::IsRunning(*running);
}

void RoutineHandle::Stop() const {
  if (const auto running = _running.lock()) running->isStopped = true;
}

RoutineHandle Routines::Start(Routine routine) { return Scheduler::Instance().Start(std::move(routine), {}); }

int Routines::RunningCount() { return Scheduler::Instance().RunningCount(); }

}  // namespace gc
