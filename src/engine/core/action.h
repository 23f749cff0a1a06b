#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace gc {

/// Says that a lambda's captures outlive every call of it: `event.Add(Unowned([count] { ... }))`.
template <class Function>
struct Unowned {
  explicit Unowned(Function wrapped) : function(std::move(wrapped)) {}
  Function function;
};

/// A callback that belongs to an owner and is not called once the owner is gone.
///
///     customer->MoveTo(counter, {this, &TakeOrderJob::OnArrived});
///     customer->MoveTo(counter, {this, [this] { Complete(true); }});
///
/// A lambda with captures does not compile without an owner or `Unowned`. Calling an empty action does
/// nothing.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <class Owner, std::invocable<Args...> Function>
  requires(!std::is_member_function_pointer_v<Function>) Action(const Owner* owner, Function function)
      : _function(std::move(function)), _owner(static_cast<const Tracked*>(owner)->Life()) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Action(Owner* owner, Method method)
      : Action(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// A free function, or a lambda without captures.
  template <std::invocable<Args...> Function>
  requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) Action(Function function)
      : _function(std::move(function)) {}

  template <std::invocable<Args...> Function>
  Action(Unowned<Function> unowned) : _function(std::move(unowned.function)) {}

  /// True when a call would do something.
  explicit operator bool() const { return _function && !_owner.HasEnded(); }

  void operator()(Args... args) const {
    if (!*this) return;
    // A copy, because the callback may well replace the action that it was called through.
    auto function = _function;
    function(std::forward<Args>(args)...);
  }

  Lifetime Owner() const { return _owner; }

 private:
  std::function<void(Args...)> _function;
  Lifetime _owner;
};

}  // namespace gc
