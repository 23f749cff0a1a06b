#include "minigames/payment/pos_key_behaviour.h"

#include "engine/tween/tween.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr float kTravel = 0.0015f;  ///< In the parent's units.
constexpr float kTravelSeconds = 0.1f;

}  // namespace

GC_COMPONENT(PosKeyBehaviour);

void PosKeyBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("keyNum", _keyNum);
  fields.Add("keyTag", _keyTag);
}

void PosKeyBehaviour::OnStart() {
  if (_keyTag) _keyTag->SetText(std::to_string(_keyNum));
}

void PosKeyBehaviour::OnKeyPressed() {
  if (_isPressed) return;

  _isPressed = true;
  // Both ways are local, so that the key keeps its place in a terminal that moves meanwhile.
  const float restY = Object().LocalPosition().y;
  Tween::LocalMoveY(Object(), restY - kTravel, kTravelSeconds).OnComplete(this, [this, restY] {
    Tween::LocalMoveY(Object(), restY, kTravelSeconds).OnComplete(this, [this] { _isPressed = false; });
  });
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
}

}  // namespace gc
