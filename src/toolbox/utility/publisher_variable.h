#pragma once

#include <concepts>

#include "engine/core/event.h"
#include "engine/math/math.h"

namespace gc::JXToolbox::Utility {

/// A value that announces every write, also of the value that it had.
template <class T>
class PublisherVariable {
 public:
  PublisherVariable() = default;
  explicit PublisherVariable(T val) : _value(std::move(val)) {}
  /// The hash code names the party that may call `Set`.
  explicit PublisherVariable(int manupulatorHashCode) requires(!std::same_as<T, int>)
      : _manupulatorHashCode(manupulatorHashCode) {}
  PublisherVariable(int manupulatorHashCode, T val)
      : _value(std::move(val)), _manupulatorHashCode(manupulatorHashCode) {}

  const T& Value() const { return _value; }
  operator T() const { return _value; }

  void SetValue(T val) {
    _value = val;
    Changed.Raise(std::move(val));
  }

  /// Writes only when `hashCode` is the stored one.
  void Set(T val, int hashCode) {
    if (hashCode == _manupulatorHashCode) SetValue(std::move(val));
  }

  Event<T> Changed;

 private:
  T _value{};
  int _manupulatorHashCode = 0;
};

using PublisherBool = PublisherVariable<bool>;
using PublisherFloat = PublisherVariable<float>;
using PublisherVector2 = PublisherVariable<Vec2>;

}  // namespace gc::JXToolbox::Utility
