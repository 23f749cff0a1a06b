#include "foundations/number_animator.h"

#include "engine/tween/tween.h"

namespace gc::Mirvet::Utilities {

void NumberAnimator::UpdateValue(int value, float duration) {
  Tween::Value(
      this, [this] { return _currentValue; }, [this](float current) { _currentValue = current; },
      static_cast<float>(value), duration);
}

}  // namespace gc::Mirvet::Utilities
