/*
 * Shows the trimming hint when the job starts, and completes the job on the static event that a
 * plant raises with its last bud.
 */
#include "minigames/harvesting/weed_harvesting_job.h"

#include "minigames/harvesting/weed_plant_behaviour.h"

namespace gc {
namespace {

constexpr Vec3 kOutOfView{1000, 1000, 1000};

}  // namespace

GC_COMPONENT(WeedHarvestingJob);

void WeedHarvestingJob::OnCreate() {
  JobBehaviour::OnCreate();
  WeedPlantBehaviour::AllWeedsCollected.Add(this, &WeedHarvestingJob::OnAllWeedsCollected);
}

void WeedHarvestingJob::Activate() {
  JobBehaviour::Activate();
  // Filled before the event is raised, so that a listener calling GetTutorialData finds it.
  _tutorialData = {.TutorialText = "DRAG TO TRIM",
                   .TutorialSpritePositions = {kOutOfView},
                   .Animation = TutorialHandAnimation::SwipeHorizontal,
                   .TextPosition = -825};
  ActivateTutorial.Raise();
}

}  // namespace gc
