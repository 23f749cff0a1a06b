#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace gc {

/// On the paper's trigger: it stops, for good, each ground piece that lands there.
class StopperBehaviour : public Component, public TriggerListener {
 public:
  static inline StaticEvent<SceneObject&> OnParticleStopped;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace gc
