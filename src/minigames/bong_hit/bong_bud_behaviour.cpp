#include "minigames/bong_hit/bong_bud_behaviour.h"

#include "game/input/input_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace gc {

GC_COMPONENT(BongBudBehaviour);

void BongBudBehaviour::Activate(GrindingJob& job) {
  TutorialController::TutorialStarted.AddOnce(this, [this] { _tutorialActivated = true; });
  // Pouring is a hold, which may go on into this job: that press neither grinds nor puts the hint away.
  AfterFingerLifts({this, [this, grinding = Ref<GrindingJob>(job)] {
                      InputController::Instance()->ToggleInput(true);
                      StartGrinding(*grinding);
                    }});
}

void BongBudBehaviour::OnMoved() {
  if (std::exchange(_tutorialActivated, false)) _job->EndHint();
}

}  // namespace gc
