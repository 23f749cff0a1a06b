#pragma once

#include "game/jobs/job_behaviour.h"

namespace gc {

/// Carries the tray into the oven and shuts the door. The player only watches.
class PutInOvenJobBehaviour : public JobBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

  void MoveTrayAndOpen();
  void MoveTrayAndClose();

 private:
  Ref<SceneObject> _tray;
  Ref<SceneObject> _tableFrontPosition;
  Ref<SceneObject> _ovenFrontPosition;  ///< Clear of the door's swing.
  Ref<SceneObject> _ovenInsidePosition;
  Ref<SceneObject> _ovenDoor;  ///< Opens about its own z axis.
};

}  // namespace gc
