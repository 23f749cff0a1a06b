/*
 * Keeps the plant turning and tracks its buds. Each static Dropped event takes a bud off the list,
 * and the one that empties it raises AllWeedsCollected.
 */
#include "minigames/harvesting/weed_plant_behaviour.h"

#include "engine/tween/tween.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {

GC_COMPONENT(WeedPlantBehaviour);

void WeedPlantBehaviour::Describe(Fields& fields) { fields.Add("rotateTime", _rotateTime); }

void WeedPlantBehaviour::OnCreate() {
  WeedOnPlantBehaviour::Dropped.Add(this, &WeedPlantBehaviour::OnWeedDropped);
  _weeds = Object().GetAllInChildren<WeedOnPlantBehaviour>();
  Tween::LocalRotate(Object(), {0, 360, 0}, _rotateTime, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever)
      .SetClock(TweenClock::PhysicsStep);
}

void WeedPlantBehaviour::OnWeedDropped(WeedOnPlantBehaviour& weed) {
  // A plant that starts without buds stops here each time, so it never reports itself bare.
  if (std::erase(_weeds, Ref<WeedOnPlantBehaviour>(weed)) == 0) return;  // Another plant's.

  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  if (_weeds.empty()) AllWeedsCollected.Raise();
}

}  // namespace gc
