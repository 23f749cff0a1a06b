#pragma once

#include "engine/particles/particle_system.h"

namespace gc {

class PitcherBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Switched off, the water that is in the air goes too.
  void TogglePouring(bool pouring);

 private:
  Ref<ParticleSystem> _particle;
};

}  // namespace gc
