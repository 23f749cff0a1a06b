/*
 * Plays level 6, in which holding a press draws on a joint, using it up and raising the smoker's
 * high, until a dizzy spell interrupts and a dance ends the job. Start must run first, as it fills
 * the Refs that the tests use. The tests follow the smoker's two progress values, the animator's
 * state and the rate of the exhaled smoke, and set the high directly where playing up to it would
 * take long.
 */
#include "game/input/input_controller.h"
#include "minigames/joint_smoking/joint_smoking_job.h"
#include "support/game_test.h"

namespace gc {
namespace {

constexpr Vec2 kAnywhere{540, 700};

class JointSmokingTest : public GameTest {
 public:
  void Start() {
    Play(6);
    Run(0.2);
    job = CurrentJob<JointSmokingJob>();
    smoker = Part("Smoker").Get<Smoker>();
    figure = Part("Figure").Get<Animator>();
  }

  static SceneObject& Part(std::string_view name) { return *Level()->Object().Find(name); }
  static float ExhaleRate() { return Part("Exhale").Get<ParticleSystem>()->Rate(); }

  [[nodiscard]] bool RunUntilState(std::string_view state) {
    // The limit of 20 seconds leaves time for a whole joint to be smoked.
    return RunUntil([&] { return figure->CurrentState() == state; }, 20);
  }

  Ref<JointSmokingJob> job;
  Ref<Smoker> smoker;
  Ref<Animator> figure;
};

TEST_F(JointSmokingTest, OnlyAHeldPressDrawsAndEndsTheHint) {
  Start();
  int hintChanges = 0;
  job->ChangeTutorialState.Add(this, [&](bool, std::function<bool()>) { ++hintChanges; });

  // A press this short is a tap and must leave both the joint and the hint alone.
  finger.Hold(kAnywhere, 0.15);
  Run(0.5);
  EXPECT_EQ(smoker->RemainingSmokeProgress, 1);
  EXPECT_EQ(hintChanges, 0);

  finger.Hold(kAnywhere, 1.3);
  // Drawing for 1.3 seconds uses a fifth of the joint and raises the high from nothing to about
  // 0.3.
  EXPECT_NEAR(smoker->RemainingSmokeProgress, 0.8, 0.02);
  EXPECT_NEAR(smoker->HighProgress, 0.3, 0.03);
  finger.Hold(kAnywhere, 0.5);
  // The second draw must not report the hint again.
  EXPECT_EQ(hintChanges, 1);
}

TEST_F(JointSmokingTest, TheCloudGrowsWithTheGaugesArea) {
  Start();
  for (const auto& [high, rate] : {std::pair{0.2f, 5}, {0.55f, 30}, {0.8f, 100}}) {
    smoker->HighProgress = high;
    // A tap is enough to breathe out, and it draws nothing, so the rate depends only on the high
    // set above.
    finger.Tap(kAnywhere);
    EXPECT_EQ(ExhaleRate(), rate) << high;
  }
}

TEST_F(JointSmokingTest, AHeldDrawPausesForTheDizzySpellAndEndsInTheDance) {
  Start();
  finger.Press(kAnywhere);
  ASSERT_TRUE(RunUntilState("Dizzy"));
  const float remaining = smoker->RemainingSmokeProgress;
  EXPECT_EQ(ExhaleRate(), 200);

  Run(1);
  EXPECT_THAT(Part("LeftHand").Position(), IsNear(Part("LeftTemple").Position(), 0.01f));
  EXPECT_THAT(Part("RightHand").Position(), IsNear(Part("RightTemple").Position(), 0.01f));
  Run(0.9);
  // The finger has been down all through the spell, so an exact match shows that the draw is
  // paused, while the high sinks back to 0.3.
  EXPECT_EQ(smoker->RemainingSmokeProgress, remaining);
  EXPECT_NEAR(smoker->HighProgress, 0.3, 0.04);

  ASSERT_TRUE(RunUntilState("Dance"));
  // The job completes about 1 second into the dance: not at 0.9, but by 1.1. By then the chair is
  // pushed back and the joint lies at the stub.
  Run(0.9);
  EXPECT_FALSE(job->IsCompleted());
  EXPECT_FLOAT_EQ(Part("Chair").LocalPosition().z, -1);
  EXPECT_TRUE(Part("Joint").IsActive());
  EXPECT_THAT(Part("Edge").Position(), IsNear(Part("Stub").Position(), 0.01f));
  Run(0.2);
  EXPECT_TRUE(job->IsCompleted());
}

TEST_F(JointSmokingTest, ASmokerDisposedWhileDizzyStaysStopped) {
  Start();
  smoker->BeDizzy();
  Run(0.5);
  smoker->Dispose();
  // This wait is long enough for the spell to have run its course if it had not been stopped.
  Run(2);

  // An exact match after half a second shows that nothing writes to the high any more.
  smoker->HighProgress = 0.5f;
  Run(0.5);
  EXPECT_EQ(smoker->HighProgress, 0.5f);
  EXPECT_EQ(figure->CurrentState(), "Sit");
}

TEST_F(JointSmokingTest, TheDrawEndsWhenTheInputGoesOffUnderTheFinger) {
  Start();
  finger.Press(kAnywhere);
  Run(1);
  InputController::Instance()->ToggleInput(false);
  // The value is read after the input goes off, so any later draw would lower it.
  const float remaining = smoker->RemainingSmokeProgress;
  Run(1);
  EXPECT_LT(remaining, 1);
  EXPECT_EQ(smoker->RemainingSmokeProgress, remaining);
}

TEST_F(JointSmokingTest, ASandwichTakesBothHandsAndIsGoneAtTheDance) {
  // The level is written anew before Start, with the joint's type overridden in the shared
  // template.
  WriteContent("Levels/Level_6.yaml", R"(
LevelBehaviour: {minigameController: {minigames: [Smoking]}}
children:
  - {template: Smoking/Smoking, overrides: {Joint: {JointBehaviour: {smokeType: Sandwich}}}}
)");
  Start();
  finger.Press(kAnywhere);
  Run(1);
  // The drawing gesture plays on animator layer 1, apart from the body's state on the default
  // layer.
  EXPECT_EQ(figure->CurrentState(1), "DrawWithBothHands");
  ASSERT_TRUE(RunUntilState("Dance"));
  EXPECT_FALSE(Part("Joint").IsActive());
}

}  // namespace
}  // namespace gc
