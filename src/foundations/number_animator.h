#pragma once

#include "engine/core/lifetime.h"

namespace gc {
namespace Mirvet::Utilities {

/// The value behind a counter, which glides to each new target. Its owner shows `CurrentValue` every frame.
class NumberAnimator : public Tracked {
 public:
  float CurrentValue() const { return _currentValue; }

  void InitializeValue(int value) { _currentValue = static_cast<float>(value); }
  /// An earlier glide runs on beside this one; the one that ends last leaves its value.
  void UpdateValue(int value, float duration);

 private:
  float _currentValue = 0;
};

}  // namespace Mirvet::Utilities

using Mirvet::Utilities::NumberAnimator;

}  // namespace gc
