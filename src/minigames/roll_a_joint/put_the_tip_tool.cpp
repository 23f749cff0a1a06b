/*
 * Turns a press, a drag and a release into movement of the filter tip. The press finds the tip by
 * a ray and stores its depth and its offset from the finger, from which each frame works out the
 * new position. Near the mark the tip is placed and the job completes; a release before that sends
 * it back.
 */
#include "minigames/roll_a_joint/put_the_tip_tool.h"

#include "engine/tween/tween.h"
#include "game/input/input_controller.h"

namespace gc {
namespace {

constexpr float kReach = 10;

}  // namespace

GC_COMPONENT(PutTheTipTool);

void PutTheTipTool::Describe(Fields& fields) {
  ToolBehaviour::Describe(fields);
  fields.Require("dragObjectLayer", _dragObjectLayer);
  fields.Add("extraFingerOffset", _extraFingerOffset);
}

void PutTheTipTool::PressPerformed() {
  TakeInput = true;
  if (_target) return;

  PickUp();
  // The tutorial hears of the press even when the ray has missed the tip.
  TipJob().FireStateChange(true);
}

void PutTheTipTool::PressCanceled() {
  TakeInput = false;
  // After a snap there is no target, so lifting the finger does not send the placed tip back.
  if (_target) _target->SelectionLost();
  _target = nullptr;
}

void PutTheTipTool::PickUp() {
  const std::optional<RaycastHit> hit = Physics::Raycast(PointerRay(), kReach, _dragObjectLayer);
  if (hit) _target = hit->collider->Get<FilterObjectBehaviour>();
  if (!_target) return;

  _target->SelectionGain();
  const Vec3 position = _target->Object().Position();
  _depth = Camera::Main()->WorldToScreenPoint(position).z;
  // Measured without the extra lift, which therefore shows as a shift once the drag begins.
  _offset = position - FingerInWorld(0);
}

void PutTheTipTool::OnUpdate() {
  if (!TakeInput || !_target) return;
  if (!InputController::Instance()->IsEnabled()) {  // A popup has taken the finger, and no release will come.
    PressCanceled();
    return;
  }

  SceneObject& tip = _target->Object();
  Vec3 position = FingerInWorld(_extraFingerOffset) + _offset;
  position.y = tip.Position().y;
  tip.SetPosition(position);
  // At equal heights, 0.01 off in x and in z is about 0.014 away, which is within the default
  // 0.02.
  if (Distance(position, TipJob().HighlightObject()->Position()) < TipJob().TipSnapThreshold()) Place();
}

void PutTheTipTool::Place() {
  // Emptying the target first keeps later frames and the release from moving the tip again.
  SceneObject& tip = std::exchange(_target, nullptr)->Object();
  Tween::KillAll(tip);
  // Without its collider the tip cannot be hit by the ray of another press.
  tip.Get<Collider>()->SetEnabled(false);
  TipJob().Complete(tip);
}

Vec3 PutTheTipTool::FingerInWorld(float lift) const {
  return Camera::Main()->ScreenToWorldPoint(
      Vec3(Pointer::Position() + *FingerOffset + Vec2(0, lift), _depth));
}

}  // namespace gc
