/*
 * Acts on the tag of whatever the item touches: the end of the belt removes it at once, fire burns
 * it, and landing on the belt gives a vibration.
 */
#include "minigames/incineration/burnable_item_behaviour.h"

#include "engine/physics/collider.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr float kBurnSeconds = 0.5f;

}  // namespace

GC_COMPONENT(BurnableItemBehaviour);

void BurnableItemBehaviour::Describe(Fields& fields) {
  fields.Require("type", Type);
  fields.Add("state", state);
}

void BurnableItemBehaviour::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == "Finish") Object().Destroy();
  if (other.Object().Tag() == "Fire") Burn();
}

void BurnableItemBehaviour::OnCollisionEnter(Collider& other) {
  if (other.Object().Tag() == "Belt") KvxVibrationController::Vibrate(VibrationIntensity::Normal);
}

void BurnableItemBehaviour::Burn() {
  // A tap can toss it out of the flames and back in.
  if (_isBurning) return;

  _isBurning = true;
  // Goes out at the first touch of the fire, half a second before the item is destroyed and
  // ItemDestroyed follows.
  ItemBurned.Raise(Type == BurnableItemType::Broken);
  Object().DestroyAfter(kBurnSeconds);
}

}  // namespace gc
