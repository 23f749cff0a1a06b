/*
 * Keeps an object turning while the component is enabled.
 */
#include "game/customers/floating_bubble_behaviour.h"

#include "engine/tween/tween.h"

namespace gc {

GC_COMPONENT(FloatingBubbleBehaviour);

namespace {

constexpr float kHalfTurnSeconds = 2;

}  // namespace

void FloatingBubbleBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("obj", _obj);
}

void FloatingBubbleBehaviour::OnEnable() {
  // Linear easing and incremental loops join the half turns without a pause or a jump back: 180
  // degrees in 2 seconds, a full turn in 4.
  Tween::Rotate(_obj, Vec3(0, 180, 0), kHalfTurnSeconds, RotateMode::LocalAxisAdd)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Incremental);
}

void FloatingBubbleBehaviour::OnDisable() {
  if (_obj) Tween::KillAll(_obj);
}

}  // namespace gc
