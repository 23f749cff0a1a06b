#pragma once

#include "engine/scene/component.h"

namespace gc {

class TidyAroundJob;

enum class SelectibleItemType {
  Bong,
  Joint,
  Ashtray1,
  Ashtray2,
  Ashtray3,
  Jar,
  Pipe1,
  Pipe2,
  Pipe3,
  Bong2,
  Bong3
};

/// One of the things to be paired up. It has a rigid body and a collider, and lies below its job.
class SelectibleItemBehaviour : public Component {
 public:
  enum class State { Idle, Moving, Locked, Finished };

  void Describe(Fields& fields) override;

  /// Near the box it goes for a slot; elsewhere it falls.
  void Release();
  void ToggleToLocked();
  void ToggleToIdle();
  void ToggleToMove();
  /// One step towards where the job holds it, as long as the time since the last step: the finger is polled
  /// less often than frames come at high frame rates, and the item must keep up with it all the same.
  void HandleMoveToTopPoint();

  SelectibleItemType Type = SelectibleItemType::Bong;
  State state = State::Idle;  ///< Only an idle one can be picked up.

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  TidyAroundJob& Job() const;

  float _transitionSpeed = 15;
  double _lastStep = 0;    ///< Scaled time of the last step towards the finger, or of the pick-up.
  float _floorHeight = 0;  ///< Where it was set out, on the tray's floor.
  /// Where it last lay still, to be put back when it has left the table.
  Vec3 _restingPosition;
  Quat _restingRotation;
};

}  // namespace gc
