/*
 * Checks the hint's text and hand on the stub levels, whose jobs give their own type as text and
 * two spots for the hand. The tests drive hints through the job, by hiding them until a condition
 * holds or stepping to the next spot, and then look at the scene objects.
 */
#include "game/tutorial/tutorial_controller.h"

#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "game/stub_levels.h"

namespace gc {
namespace {

class TutorialTest : public StubLevelsTest {
 protected:
  static SceneObject& Hand() { return *Scene::FindObject("HintHand"); }
  static std::string Hint() {
    const Ref<SceneObject> text = Scene::FindObject("HintText");
    return text->IsActive() ? text->Get<Label>()->Text() : "";
  }
  static auto IsOver(Vec3 point) { return IsNear(Vec2(Camera::Main()->WorldToScreenPoint(point)), 1); }
};

TEST_F(TutorialTest, TheHandStepsThroughItsSpotsAndHidesUntilTheFirstConditionHolds) {
  Play();
  Run(0.5);
  EXPECT_EQ(Hint(), "First");
  EXPECT_THAT(Vec2(Hand().Position()), IsOver({-0.5f, 1, 0}));

  bool isReady = false;
  CurrentJob<StubJob>()->HideHintUntil([&] { return isReady; });
  // This condition holds at once, yet the hand must stay hidden, because the one queued before it
  // does not hold yet.
  CurrentJob<StubJob>()->HideHintUntil([] { return true; });
  Tick(3);
  EXPECT_FALSE(Hand().IsActive());

  isReady = true;
  Tick(2);
  CurrentJob<StubJob>()->NextHintStep();
  Tick();
  EXPECT_TRUE(Hand().IsActive());
  EXPECT_THAT(Vec2(Hand().Position()), IsOver({0.5f, 1, 0}));
}

TEST_F(TutorialTest, AWaitEndsWithItsJobAndHintsShowOnlyOnAMinigamesFirstPlay) {
  Play();
  Run(0.5);
  CurrentJob<StubJob>()->HideHintUntil([] { return true; });
  // The job ends before a tick can check the condition, so the wait must not bring First's hint
  // back.
  CurrentJob()->Complete(true);
  Tick(2);
  EXPECT_EQ(Hint(), "");
  Run(0.5);
  EXPECT_EQ(Hint(), "Second");

  EndLevel(false);
  EXPECT_EQ(Hint(), "");
  Claim();
  // The same minigame is played again after the failure, now without its hint.
  EXPECT_TRUE(CurrentJob()->IsActive());
  EXPECT_EQ(Hint(), "");
}

}  // namespace
}  // namespace gc
