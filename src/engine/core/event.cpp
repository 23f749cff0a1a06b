/*
 * Stores an event's listeners in the order they were added and calls them through Guarded, so that
 * an exception in one does not keep the rest from running. Insert also enters each listener in a
 * roll shared by all events, from which the total is counted. Gate builds on this with an event
 * that it raises on the first Open only.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace gc {
namespace {

/// Every listener of every event, for counting them.
struct Roll {
  struct Entry {
    // Weak, so that the roll does not keep a removed listener's action alive.
    std::weak_ptr<const void> action;
    Lifetime owner;
  };

  void DropTheGone() {
    std::erase_if(entries,
                  [](const Entry& entry) { return entry.action.expired() || entry.owner.HasEnded(); });
  }

  void Add(Entry entry) {
    // Sweeping only when the vector is full spares most additions the scan, and the vector grows
    // only if the sweep frees no room.
    if (entries.size() == entries.capacity()) DropTheGone();
    entries.push_back(std::move(entry));
  }

  std::vector<Entry> entries;
};

Global<Roll> roll;

}  // namespace

void EventBase::Remove(Subscription subscription) {
  std::erase_if(_listeners, [&](const Listener& listener) { return listener.subscription == subscription; });
}

void EventBase::RemoveAll(const Tracked* owner) {
  std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == owner->Life(); });
}

int EventBase::ListenerCount() const {
  return static_cast<int>(
      std::ranges::count_if(_listeners, [](const Listener& listener) { return !listener.owner.HasEnded(); }));
}

int EventBase::TotalListenerCount() {
  roll->DropTheGone();
  return static_cast<int>(roll->entries.size());
}

Subscription EventBase::Insert(Listener listener) {
  if (_isStatic && !_isRegistered) {
    _isRegistered = true;
    ProcessState::Register(this, [](void* holder) {
      auto* event = static_cast<EventBase*>(holder);
      // With the flag reset, the next Insert registers the event again.
      event->_isRegistered = false;
      event->Clear();
    });
  }

  roll->Add({listener.action, listener.owner});
  // One counter serves all events, so a subscription from one event matches no listener of
  // another.
  static std::uint64_t lastSubscription = 0;
  listener.subscription = Subscription{++lastSubscription};
  std::erase_if(_listeners, [](const Listener& other) { return other.owner.HasEnded(); });
  return _listeners.emplace_back(std::move(listener)).subscription;
}

void EventBase::Erase(Lifetime owner, const HandlerId& handler) {
  const auto last = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const Listener& listener) {
    return listener.owner == owner && listener.handler == handler;
  });
  // Of several equal listeners only the one added last goes. A reverse iterator's base is one past
  // its element, hence std::prev.
  if (last != _listeners.rend()) _listeners.erase(std::prev(last.base()));
}

void EventBase::CallEach(const std::function<void(const void*)>& call) {
  // Listeners may change the event or destroy it, so it is not touched once the first has been called.
  const std::vector<Listener> present = _listeners;
  // One-time listeners leave before any call, so one that raises the event again is not called
  // twice. A listener added during the calls waits for the next raise.
  std::erase_if(_listeners,
                [](const Listener& listener) { return listener.once || listener.owner.HasEnded(); });
  for (const Listener& listener : present) Guarded(listener.owner, [&] { call(listener.action.get()); });
}

void Gate::Open() {
  // The flag is set before the raise, so a WhenOpen from within a listener runs its action at
  // once, and a nested Open does nothing.
  if (std::exchange(_isOpen, true)) return;
  Opened.Raise();
}

void Gate::WhenOpen(Action<> action) {
  if (_isOpen) {
    // Runs outside Guarded, so an error here reaches the caller of WhenOpen.
    action();
  } else {
    Opened.AddOnce(std::move(action));
  }
}

}  // namespace gc
