#include "minigames/harvesting/weed_on_plant_behaviour.h"

namespace gc {

GC_COMPONENT(WeedOnPlantBehaviour);

void WeedOnPlantBehaviour::Describe(Fields& fields) {
  fields.Require("rb", _rb);
  fields.Require("collider", _collider);
  fields.Add("hop", _hop);
  fields.Add("cutEffect", _cutEffect);
}

void WeedOnPlantBehaviour::OnTriggerEnter(Collider& other) {
  if (cut || &other.Object() == Object().Parent().Get()) return;
  cut = true;
  Drop();
  Dropped.Raise(*this);
}

void WeedOnPlantBehaviour::Drop() {
  const Ref<SceneObject> surroundings = Object().Parent()->Parent();
  Object().SetParent(surroundings);
  // The buds on the plant have a layer that meets only blades; a fallen one has to land and pile up.
  Object().SetLayer({});
  _collider->SetTrigger(false);
  _rb->SetKinematic(false);
  _rb->SetVelocity(_hop);
  if (_cutEffect) _cutEffect.Instantiate({.parent = surroundings, .position = Object().Position()});
}

}  // namespace gc
