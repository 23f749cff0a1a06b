#pragma once

#include "engine/scene/component.h"

namespace gc {

/// How finely the simulation works while this component is switched on; of several, the one switched on last
/// counts, and without one the defaults hold. They suit a few bodies that must not lose a piece. Where many
/// pieces tumble at once, a step costs about as much as its substeps, a third to a half of each in the
/// solver's iterations: fewer are much cheaper. But a pile then sinks a little further into what holds it, a
/// disc-shaped floor may let it through (see `ContainerCollider`), and a piece that falls further than its
/// own thickness in one substep may pass through a thin floor.
class PhysicsSettings : public Component {
 public:
  struct Values {
    int substeps = 4;            ///< Into which each physics step of 0.02 s is cut.
    int solverIterations = 8;    ///< For each substep.
    int frictionDirections = 2;  ///< At each point of contact: 1 is only against the way it slides.
  };

  void Describe(Fields& fields) override;
  const Values& Get() const { return _values; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Values _values;
};

}  // namespace gc
