#pragma once

#include "engine/particles/particle_system.h"

namespace gc {

/// The pieces of the box that takes pairs.
class MatchBoxBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> Box;  ///< Items let go near it go into a slot; odd ones are thrown along its forward axis.
  Ref<SceneObject> LeftCover;
  Ref<SceneObject> RightCover;
  Ref<SceneObject> LeftMatchPoint;
  Ref<SceneObject> RightMatchPoint;
  Ref<SceneObject> Middle;  ///< Where a pair meets.
  Ref<SceneObject> Bottom;  ///< Where it sinks to.
  Ref<ParticleSystem> Particle;
};

}  // namespace gc
