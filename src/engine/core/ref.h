#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace gc {

[[noreturn]] void FailEmptyRef(const char* function);

/// A checked handle: it reads empty once its target is gone, and using it then raises an `EngineError`.
/// `T` is a `Tracked` class, or an interface of one. It may be incomplete where the handle is declared.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _life(LifeOf(target)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.Get()), _life(other.Life()) {}

  /// The target, or null.
  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }

  T* operator->() const {
    if (!_life.IsAlive()) FailEmptyRef(__PRETTY_FUNCTION__);
    return _target;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Lifetime Life() const { return _life; }

  /// All empty handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  static Lifetime LifeOf(U* target) {
    if constexpr (std::is_base_of_v<Tracked, U>) {
      return target ? static_cast<const Tracked*>(target)->Life() : Lifetime();
    } else {
      const auto* tracked = dynamic_cast<const Tracked*>(target);
      return tracked ? tracked->Life() : Lifetime();
    }
  }

  T* _target = nullptr;
  Lifetime _life;
};

}  // namespace gc
