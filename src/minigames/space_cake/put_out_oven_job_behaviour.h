#pragma once

#include "minigames/space_cake/space_cake_minigame.h"

namespace gc {

/// Takes the tray out. As the level's last job it completes with the baking's result, so that a burnt cake
/// loses.
class PutOutOvenJobBehaviour : public JobBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

  void MoveTrayAndOpen();

 private:
  Ref<SceneObject> _tray;
  Ref<SceneObject> _ovenFrontPosition;
  Ref<SceneObject> _ovenDoor;
  Ref<SceneObject> _icing;  ///< Switched on as the tray slides out, unless the cakes are burnt. Optional.

  Ref<SpaceCakeMinigame> _minigame;
};

}  // namespace gc
