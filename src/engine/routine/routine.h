#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace gc {

class Wait;

/// Steps that take time, written as a coroutine. Calling it runs nothing; `Component::StartRoutine` does.
///
///     Routine Lamp::Flicker() {
///       co_await Seconds(0.15f);
///       while (IsDimming()) co_await NextFrame();
///       SwitchOn();
///     }
///
/// A routine belongs to the `Tracked` object that it is a method of, or that is its first parameter, and
/// takes no step once that is gone. Take parameters by value. For GCC 12's sake: no coroutine lambdas, no
/// `co_await` inside a condition, and inside a `co_await` expression no lambda or braced temporary, but a
/// named local.
class Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(_handle); }

  /// Runs it up to its next wait, and returns that; nothing when it has ended, is empty, or its owner is
  /// gone. An error in the step ends the routine and is thrown on. A routine that steps another awaits what
  /// it gets.
  std::optional<Wait> Step();

  /// The defining class and function, as "DoorBehaviour.Slide"; empty for an empty routine.
  std::string Name() const;
  Lifetime Owner() const;
  /// Gives a routine that is not a method an owner.
  void SetOwner(Lifetime owner);

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

/// What a routine waits for. Every wait suspends at least once, and is over when its routine's owner is gone.
class Wait {
 public:
  enum class Kind { Frame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame, Routine };

  explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}
  explicit Wait(Routine nested) : _kind(Kind::Routine), _nested(std::move(nested)) {}

 private:
  friend class Routine;
  friend class Scheduler;

  Kind _kind;
  float _seconds = 0;
  std::function<bool()> _condition;
  Routine _nested;
  Lifetime _owner;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
/// Of scaled time.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
/// Asks once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
/// Until after the contacts of the next physics step.
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
/// Until after drawing.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

class Routine::promise_type {
 public:
  promise_type() = default;

  /// The compiler passes the routine's arguments, and a method's object before them.
  template <class First, class... Rest>
  explicit promise_type(First&& first, Rest&&...) {
    // Twice, because GCC 12 deduces a reference to a reference for a method's object.
    using Plain = std::remove_cvref_t<std::remove_reference_t<First>>;
    if constexpr (std::is_base_of_v<Tracked, Plain>) _owner = static_cast<const Tracked&>(first).Life();
  }

  Routine get_return_object(std::source_location definition = std::source_location::current()) {
    _signature = definition.function_name();
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _error = std::current_exception(); }

  std::suspend_always await_transform(Wait&& wait) {
    _wait.emplace(std::move(wait));
    return {};
  }
  /// Runs another routine to its end.
  std::suspend_always await_transform(Routine&& nested) { return await_transform(Wait(std::move(nested))); }

 private:
  friend class Routine;

  const char* _signature = "";
  Lifetime _owner;
  std::optional<Wait> _wait;
  std::exception_ptr _error;
};

struct RunningRoutine;

/// Names a started routine. Empty, or stale, it does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

  bool IsRunning() const;
  /// It takes no further step. A routine may stop itself.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> _running;
};

namespace Routines {

/// Starts a routine on no object, taking its first step at once. It runs on across scenes.
RoutineHandle Start(Routine routine);
int RunningCount();

}  // namespace Routines
}  // namespace gc
