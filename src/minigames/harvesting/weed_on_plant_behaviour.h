#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace gc {

/// A bud on a plant: a kinematic trigger until something touches it, and then a solid that falls.
class WeedOnPlantBehaviour : public Component, public TriggerListener {
 public:
  static inline StaticEvent<WeedOnPlantBehaviour&> Dropped;

  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

  bool cut = false;

 private:
  void Drop();

  Ref<RigidBody> _rb;
  Ref<Collider> _collider;
  Vec3 _hop;              ///< Its velocity as it comes off.
  Template<> _cutEffect;  ///< Made where it grew. May be empty.
};

}  // namespace gc
