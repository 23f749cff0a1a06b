/*
 * Runs a hop and a full turn side by side as tweens that belong to the component, starting both
 * afresh at each click.
 */
#include "engine/canvas/spin_on_click.h"

#include "engine/tween/tween.h"

namespace gc {

GC_COMPONENT(SpinOnClick);

void SpinOnClick::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("button", _button);
  fields.Add("hop", _hop);
  fields.Add("seconds", _seconds);
}

void SpinOnClick::Spin() {
  // Must come first, since the hop is measured from the object's current height.
  Tween::KillAll(this, true);
  Tween::LocalRotate(this, {0, 360, 0}, _seconds, RotateMode::LocalAxisAdd).SetEase(Ease::OutBack);
  Tween::LocalMoveY(this, Object().LocalPosition().y + _hop, _seconds / 4).SetLoops(2, LoopType::Yoyo);
}

}  // namespace gc
