/*
 * Clears the weed container out of the way, then waits for the tip to be put on the paper. The
 * tool reads the mark and the snap distance from this job while it drags, and hands over the tip
 * when it is near enough, which fixes the tip and completes the job.
 */
#include "minigames/roll_a_joint/put_the_tip_job_behaviour.h"

#include "engine/tween/tween.h"

namespace gc {
namespace {

constexpr float kPutAwaySeconds = 1;

}  // namespace

GC_COMPONENT(PutTheTipJobBehaviour);

void PutTheTipJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("weedContainer", _weedContainer);
  fields.Require("weedContainerPosition", _weedContainerPosition);
  fields.Require("highlightObject", _highlightObject);
  fields.Require("weedPaperObject", _weedPaperObject);
  fields.Add("tipSnapThreshold", _tipSnapThreshold);
  fields.Require("tutorialPosition", _tutorialPosition);
}

void PutTheTipJobBehaviour::Activate() {
  Vec3 aside = _weedContainerPosition->Position();
  // The container slides level: at a height of 0.1 it stays at 0.1, even if the marker is at 0.5.
  aside.y = _weedContainer->Position().y;
  Tween::Move(_weedContainer, aside, kPutAwaySeconds).SetClock(TweenClock::PhysicsStep);

  JobBehaviour::Activate();
  ActivateTutorial.Raise();
}

std::optional<TutorialData> PutTheTipJobBehaviour::GetTutorialData() const {
  return TutorialData{.TutorialText = "Drag To Place Tip",
                      .TutorialSpritePositions = {_tutorialPosition->Position()},
                      .Animation = TutorialHandAnimation::RollTipDrag,
                      .TextPosition = -650};
}

void PutTheTipJobBehaviour::Complete(SceneObject& tipObject) {
  // The snap closes the gap that the threshold leaves. As a child, the tip then moves and turns
  // with the paper.
  tipObject.SetPosition(_highlightObject->Position());
  tipObject.SetParent(_weedPaperObject);
  Complete(true);
}

}  // namespace gc
