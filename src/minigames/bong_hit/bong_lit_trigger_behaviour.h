#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/jobs/haptic_pulse.h"

namespace gc {

/// The trigger in a bong's bowl. It lights, once, when colliders tagged "Fire" have touched it for long
/// enough in all.
class BongLitTriggerBehaviour : public Component, public TriggerListener {
 public:
  static inline StaticEvent<> LitUp;

  void Describe(Fields& fields) override;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnPhysicsStep() override;

 private:
  bool IsLightedBy(const Collider& other) const { return !_litUp && other.Object().Tag() == "Fire"; }
  void EndContact();

  float _timeToLit = 2;
  float _hapticInterval = 0.25f;
  Ref<ParticleSystem> _smokeParticle;
  Ref<ParticleSystem> _sparkParticle;  ///< Plays while the flame touches.

  HapticPulse _pulse{*this};
  Ref<Collider> _flame;  ///< The one that is touching.
  float _timer = 0;
  bool _litUp = false;
};

}  // namespace gc
