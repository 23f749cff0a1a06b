/*
 * Stops the animator's own playback, so that the paper's pose follows the blend amount instead of
 * time.
 */
#include "minigames/roll_a_joint/rolling_paper_behaviour.h"

namespace gc {

GC_COMPONENT(RollingPaperBehaviour);

void RollingPaperBehaviour::Describe(Fields& fields) { fields.Require("endPosition", _endPosition); }

void RollingPaperBehaviour::OnCreate() {
  _anim = Object().GetInChildren<Animator>();
  _anim->SetSpeed(0);
}

}  // namespace gc
