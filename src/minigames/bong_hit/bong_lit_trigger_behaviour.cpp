/*
 * Lights the bowl once a flame has touched it for long enough. Entering starts the haptics and
 * sparks, staying adds up the time, and EndContact stops both effects, whether the flame leaves,
 * goes out or has done its work.
 */
#include "minigames/bong_hit/bong_lit_trigger_behaviour.h"

namespace gc {

GC_COMPONENT(BongLitTriggerBehaviour);

void BongLitTriggerBehaviour::Describe(Fields& fields) {
  fields.Add("timeToLit", _timeToLit);
  fields.Add("hapticInterval", _hapticInterval);
  fields.Require("smokeParticle", _smokeParticle);
  fields.Require("sparkParticle", _sparkParticle);
}

void BongLitTriggerBehaviour::OnTriggerEnter(Collider& other) {
  if (!IsLightedBy(other)) return;

  _flame = other;
  _pulse.Start(VibrationIntensity::Soft, _hapticInterval);
  _sparkParticle->Play();
}

void BongLitTriggerBehaviour::OnTriggerStay(Collider& other) {
  if (!IsLightedBy(other)) return;

  // EndContact leaves this sum alone: with a limit of 2, touches of 1.2 and 0.8 seconds light it
  // together.
  _timer += Clock::Delta();
  if (_timer < _timeToLit) return;

  _litUp = true;
  LitUp.Raise();
  _smokeParticle->Play();
  EndContact();
}

void BongLitTriggerBehaviour::OnTriggerExit(Collider& other) {
  if (IsLightedBy(other)) EndContact();
}

void BongLitTriggerBehaviour::OnPhysicsStep() {
  // A flame that goes out reports no exit.
  if (_flame && !_flame->IsActiveAndEnabled()) EndContact();
}

void BongLitTriggerBehaviour::EndContact() {
  _flame = nullptr;
  _pulse.Stop();
  _sparkParticle->Stop();
}

}  // namespace gc
