#include "foundations/number_animator.h"

#include "engine/tween/tween.h"
#include "foundations/coroutine_worker.h"

namespace gc::Mirvet::Utilities {

void NumberAnimator::UpdateValue(int value, float duration) {
  // A tween needs an object in the scene, and an animator has none: the glide may outlast it.
  const Ref<NumberAnimator> self = this;
  const auto get = [self] { return self ? self->_currentValue : 0.0f; };
  const auto set = [self](float current) {
    if (self) self->_currentValue = current;
  };
  Tween::Value(KorvaxCoroutine::CoroutineWorker::Instance(), get, set, static_cast<float>(value), duration);
}

}  // namespace gc::Mirvet::Utilities
