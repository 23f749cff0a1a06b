/*
 * Runs the smoking job around a Smoker, which reports the result through its Completed event.
 * StartSmoking sets up the smoker, the hint and both progress bars, and Complete takes the bars
 * and the smoker down again.
 */
#include "minigames/joint_smoking/joint_smoking_job.h"

#include "ui/screens/widgets/horizontal_progress_bar.h"
#include "ui/screens/widgets/vertical_progress_bar.h"

namespace gc {
namespace {

constexpr float kHintHeight = 2.85f;
constexpr float kDanceSeconds = 1;

}  // namespace

GC_COMPONENT(JointSmokingJob);

void JointSmokingJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("smoker", _smoker);
}

void JointSmokingJob::Activate() {
  JobBehaviour::Activate();
  After(Clock::kPhysicsStep, [this] { StartSmoking(); });
}

void JointSmokingJob::StartSmoking() {
  _smoker->Initialize();
  _smoker->Completed.Add(this, &JointSmokingJob::Complete);
  HorizontalProgressBar::Activate();

  // Filled in before the event below, so that the hint is ready for whoever answers it.
  _tutorialData = TutorialData{.TutorialText = "Hold To Consume",
                               .TutorialSpritePositions = {_smoker->Object().Position() + kUp * kHintHeight},
                               .Animation = TutorialHandAnimation::Tap,
                               .TextPosition = -225};
  ActivateTutorial.Raise();
  VerticalProgressBar::Activate({&*_smoker, &Smoker::BeDizzy});
}

void JointSmokingJob::Complete(bool success) {
  VerticalProgressBar::Stop();
  HorizontalProgressBar::Stop();
  // Dropped before the wait, so a second report cannot complete the job again.
  _smoker->Completed.RemoveAll(this);
  _smoker->Dispose();
  // The job itself ends a second later, when the bars have already stopped.
  After(kDanceSeconds, [this, success] { JobBehaviour::Complete(success); });
}

}  // namespace gc
