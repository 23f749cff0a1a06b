#pragma once

#include "minigames/props/grinder_bud.h"

namespace gc {

/// The bud on the grater over the bong.
class BongBudBehaviour : public GrinderBud {
 public:
  BongBudBehaviour() : GrinderBud(Sway::X) {}

  /// Switches the input on and takes swipes, once no finger is down.
  void Activate(GrindingJob& job);
  void Dispose() { StopGrinding(); }

 protected:
  void OnMoved() override;

 private:
  bool _tutorialActivated = false;  ///< A hint is showing, until the next move.
};

}  // namespace gc
