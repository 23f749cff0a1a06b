/*
 * Replaces the content of levels 1 to 16 with one minigame of two stub jobs, so that the flow
 * around the jobs can be tested without playing any of them. The fixture writes the files as it is
 * constructed, so a test can write a level again before it calls Play.
 */
#include "game/stub_levels.h"

#include "game/flow/game_controller.h"
#include "ui/navigation/nav.h"

namespace gc {

GC_COMPONENT(StubJob);

void StubJob::Activate() {
  JobBehaviour::Activate();
  ActivateTutorial.Raise();
}

std::optional<TutorialData> StubJob::GetTutorialData() const {
  return TutorialData{.TutorialText = JobType(), .TutorialSpritePositions = {{-0.5f, 1, 0}, {0.5f, 1, 0}}};
}

StubLevelsTest::StubLevelsTest() {
  for (int id = 1; id <= 16; ++id) {
    WriteContent(fmt::format("Levels/Level_{}.yaml", id), R"(
LevelBehaviour: {minigameController: {minigames: [.]}}
MinigameBehaviour: {mingameType: Match, jobs: [First, Second]}
children:
  - {name: First, StubJob: {jobType: First}}
  - {name: Second, StubJob: {jobType: Second, activationToggleTargets: [Prop]}}
  - {name: Prop}
)");
  }
}

bool StubLevelsTest::IsShowing(std::string_view panel) {
  return Nav::Panel()->CompareActiveContentType(panel);
}

void StubLevelsTest::EndLevel(bool success) {
  while (!CurrentJob()->IsCompleted()) CurrentJob()->Complete(success);
  ASSERT_TRUE(RunUntil([] { return IsShowing("GameOverPanel"); }));
}

void StubLevelsTest::Claim() {
  // The Ref turns false when its object is destroyed, which is what the wait below watches for.
  const Ref<LevelBehaviour> level = Level();
  GameController::Instance()->Recycle();
  ASSERT_TRUE(RunUntil([&] { return !level; }));
  Run(1);
}

}  // namespace gc
