#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/action.h"

namespace gc {

/// Names one listener, so that a lambda can be removed again.
enum class Subscription : std::uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  /// Does nothing when that listener is not there (any more).
  void Remove(Subscription subscription);
  /// Removes every listener that `owner` has here.
  void RemoveAll(const Tracked* owner);
  void Clear() { _listeners.clear(); }

  /// Listeners whose owners are still there.
  int ListenerCount() const;
  /// The same, of all events together. It is slow, and meant for finding leaks.
  static int TotalListenerCount();

 protected:
  /// The bytes of a pointer to a function or method.
  using HandlerId = std::array<std::byte, 2 * sizeof(void*)>;

  struct Listener {
    std::shared_ptr<const void> action;
    Lifetime owner;
    HandlerId handler{};
    bool once = false;
    Subscription subscription{};
  };

  constexpr explicit EventBase(bool isStatic) : _isStatic(isStatic) {}

  template <class Handler>
  static HandlerId IdOf(const Handler& handler) {
    HandlerId id{};
    if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
      std::memcpy(id.data(), static_cast<const void*>(&handler), sizeof handler);
    }
    return id;
  }

  Subscription Insert(Listener listener);
  void Erase(Lifetime owner, const HandlerId& handler);
  void CallEach(const std::function<void(const void* action)>& call);

  std::vector<Listener> _listeners;

 private:
  bool _isStatic;
  bool _isRegistered = false;
};

/// A multicast callback.
///
/// A raise calls, in order, the listeners that were there when it began; an error in one is reported and the
/// next is called. A handler added twice is called twice, and a removal takes out one. A subscription ends
/// when its owner is destroyed, so nothing needs to unsubscribe in `OnDestroy`.
template <class... Args>
class Event : public EventBase {
 public:
  constexpr Event() : EventBase(false) {}

  /// `handler` is a method of `owner`, or a lambda that works on it.
  template <class Owner, class Handler>
  Subscription Add(Owner* owner, Handler handler) {
    return Listen({owner, handler}, IdOf(handler), false);
  }
  Subscription Add(void (*function)(Args...)) { return Listen(function, IdOf(function), false); }
  template <class Handler>
  requires(!std::convertible_to<Handler, void (*)(Args...)>) Subscription Add(Handler action) {
    return Listen(std::move(action), {}, false);
  }

  /// Listens to the next raise only.
  template <class Owner, class Handler>
  Subscription AddOnce(Owner* owner, Handler handler) {
    return Listen({owner, handler}, IdOf(handler), true);
  }
  Subscription AddOnce(Action<Args...> action) { return Listen(std::move(action), {}, true); }

  using EventBase::Remove;
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Tracked* owner, Method method) { Erase(owner->Life(), IdOf(method)); }
  void Remove(void (*function)(Args...)) { Erase({}, IdOf(function)); }

  void Raise(Args... args) {
    if (_listeners.empty()) return;
    CallEach([&](const void* action) { (*static_cast<const Action<Args...>*>(action))(args...); });
  }

 protected:
  constexpr explicit Event(bool isStatic) : EventBase(isStatic) {}

 private:
  Subscription Listen(Action<Args...> action, const HandlerId& handler, bool once) {
    const Lifetime owner = action.Owner();
    return Insert({std::make_shared<const Action<Args...>>(std::move(action)), owner, handler, once});
  }
};

/// An event in a static variable. It loses its listeners when the application ends.
template <class... Args>
class StaticEvent : public Event<Args...> {
 public:
  constexpr StaticEvent() : Event<Args...>(true) {}
};

/// Run-when-ready: what is handed to it runs at once when it is open, else once when it opens.
class Gate {
 public:
  bool IsOpen() const { return _isOpen; }
  void Open();
  void WhenOpen(Action<> action);

  /// Raised once, after `IsOpen` has become true.
  Event<> Opened;

 private:
  bool _isOpen = false;
};

}  // namespace gc
