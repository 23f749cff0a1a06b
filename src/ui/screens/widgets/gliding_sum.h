#pragma once

#include <optional>

#include "engine/canvas/label.h"
#include "foundations/number_animator.h"

namespace gc {

/// A sum of money that glides to each new value. Its owner has it `Show` every frame.
class GlidingSum {
 public:
  /// Jumps there, and ends any glide.
  void Set(int money) { _animator.emplace().InitializeValue(money); }
  void GlideTo(int money);
  /// Leaves the label alone before the first `Set`.
  void Show(Label& label) const;

 private:
  std::optional<NumberAnimator> _animator;
};

}  // namespace gc
