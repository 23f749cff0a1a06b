/*
 * Records an object's pose after each physics step, draws it between the last two, and puts the
 * newer one back in EndDrawing, which must run before the next EndStep records the pose.
 */
#include "engine/physics/pose_smoother.h"

#include "engine/core/clock.h"

namespace gc {

void PoseSmoother::EndStep() {
  _previous = std::exchange(_current, LocalPose());
  // A pose relative to the old parent cannot be blended with one relative to the new.
  if (std::exchange(_parent, _object.Parent()) != _object.Parent()) _previous = _current;
}

void PoseSmoother::BeginDrawing() {
  // What code moves outside the steps is where it should be seen.
  if (_current != LocalPose()) _previous = _current = LocalPose();

  _isDisplaced = _previous != _current;
  if (_isDisplaced) SetLocalPose(_previous.Towards(_current, Clock::PhysicsStepFraction()));
}

void PoseSmoother::EndDrawing() {
  if (std::exchange(_isDisplaced, false)) SetLocalPose(_current);
}

void PoseSmoother::SetLocalPose(const Pose& pose) {
  _object.SetLocalPosition(pose.position);
  _object.SetLocalRotation(pose.rotation);
}

}  // namespace gc
