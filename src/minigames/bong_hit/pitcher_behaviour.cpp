/*
 * Plays the pitcher's particle system while water pours.
 */
#include "minigames/bong_hit/pitcher_behaviour.h"

namespace gc {

GC_COMPONENT(PitcherBehaviour);

void PitcherBehaviour::Describe(Fields& fields) { fields.Require("particle", _particle); }

void PitcherBehaviour::TogglePouring(bool pouring) {
  if (pouring) {
    _particle->Play();
  } else {
    _particle->Stop(ParticleSystem::Reach::SelfOnly);
    // Stop ends the emission but leaves live particles, so they are cleared too.
    _particle->Clear();
  }
}

}  // namespace gc
