/*
 * Freezes a ground piece at the point where it enters the trigger, and then announces it through
 * the static event.
 */
#include "minigames/roll_a_joint/stopper_behaviour.h"

#include "engine/physics/physics.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {

GC_COMPONENT(StopperBehaviour);

void StopperBehaviour::OnTriggerEnter(Collider& other) {
  if (other.Object().GetLayer() != Layer::Named("WeedParticle")) return;

  KvxVibrationController::Vibrate(VibrationIntensity::Soft);
  // Without its collider the piece cannot enter again, and as a kinematic body it no longer falls.
  other.SetEnabled(false);
  const Ref<RigidBody> body = other.Body();
  body->SetCollisionDetection(RigidBody::Detection::Discrete);
  body->SetKinematic(true);
  OnParticleStopped.Raise(other.Object());
}

}  // namespace gc
