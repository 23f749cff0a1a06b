#pragma once

#include "engine/scene/component.h"

namespace gc {

/// Marks a bong, and says how far its mouth and its bowl lie from where the jobs are set up for them. Below
/// it there must be a `LiquidVolume` and a `BongLitTriggerBehaviour`.
class BongBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 offsetTopPoint{};
  Vec3 offsetPipePoint{};
};

/// Moves a piece of a job's set-up by a bong's offset, in the world.
inline void Shift(SceneObject& object, Vec3 offset) { object.SetPosition(object.Position() + offset); }

}  // namespace gc
