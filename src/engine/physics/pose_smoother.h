#pragma once

#include "engine/physics/convex_part.h"
#include "engine/scene/scene_object.h"

namespace gc {

/// Frames are shorter than physics steps. So that an object that moves in steps does not judder, it is drawn
/// between its last two places. Nothing but drawing sees it there.
class PoseSmoother {
 public:
  explicit PoseSmoother(SceneObject& object) : _object(object) {}

  void EndStep();
  void BeginDrawing();
  void EndDrawing();

 private:
  Pose LocalPose() const { return {_object.LocalPosition(), _object.LocalRotation()}; }
  void SetLocalPose(const Pose& pose);

  SceneObject& _object;
  // Relative to the parent, so that what is carried stays with its carrier.
  Ref<SceneObject> _parent = _object.Parent();
  Pose _previous = LocalPose();
  Pose _current = _previous;
  bool _isDisplaced = false;
};

}  // namespace gc
