/*
 * Plays the joint minigame on the real workbench, from the bud in the jar through grinding,
 * spilling and placing the tip to rolling. The Reach helpers build on each other, each playing the
 * steps before its own job and returning that job once the input is enabled. Tests then make
 * finger strokes from a common spot and look at the job, the pieces and the scene. Several of them
 * break a gesture off, by lifting the finger or by switching the input off, to check that nothing
 * is left half done.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "game/input/input_controller.h"
#include "minigames/roll_a_joint/bud_behaviour.h"
#include "minigames/roll_a_joint/grind_the_bud_job_behaviour.h"
#include "minigames/roll_a_joint/put_the_tip_job_behaviour.h"
#include "minigames/roll_a_joint/roll_joint_job_behaviour.h"
#include "minigames/roll_a_joint/spill_grinded_weed_job_behaviour.h"
#include "support/game_test.h"

namespace gc {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Vec2 kSpot{540, 400};

/// The real workbench, with a jar of its own in place of the sale around it.
constexpr std::string_view kLevel = R"(
definitions:
  - &bud {MeshRenderer: {model: Props/BudTiny, materials: [Weeds/PlumComet]}, RigidBody: {isKinematic: true},
          BoxCollider: {size: 0.2}}
LevelBehaviour: {minigameController: {minigames: [.]}}
RollAJointMinigame: {mingameType: RollAJoint, jobs: [TakeBud, Grind, Spill, PutTip, Roll]}
children:
  - template: Joint/Workbench
    overrides:
      Grind: {GrindTheBudJobBehaviour: {spaceCakeMinigame: CAKE}}
      TakeBud:
        TakeBudFromJarJobBehaviour: {spaceCakeMinigame: true}
        children:
          - name: Jar
            WeedJarBehaviour: {jarIcon: Cap, jarName: Cap, weedHolder: Buds, cap: Cap, capOpenEffect: Cap}
            children:
              - {name: Cap, SpriteRenderer: {}, Label: {}, RigidBody: {isKinematic: true}}
              - name: Buds
                children:
                  - {<<: *bud, name: BigLow, position: [0, 0.1, 0]}
                  - {<<: *bud, name: BigHigh, position: [0, 0.2, 0], rotation: [0, 37, 0]}
                  - {<<: *bud, name: SmallOnTop, position: [0, 0.3, 0], scale: 0.8}
)";

class RollAJointTest : public GameTest {
 protected:
  template <class Job>
  Ref<Job> Await() {
    // Being current is not enough, since a job can be current while the input is still off and a
    // stroke would be lost. On a timeout the expectation fails, but the test goes on with whatever
    // is current, perhaps nothing.
    EXPECT_TRUE(RunUntil([] { return CurrentJob<Job>() && InputController::Instance()->IsEnabled(); }));
    return CurrentJob<Job>();
  }

  Ref<GrindTheBudJobBehaviour> ReachGrinding(bool spaceCake = false) {
    std::string level(kLevel);
    WriteContent("Levels/Level_2.yaml", level.replace(level.find("CAKE"), 4, spaceCake ? "true" : "false"));
    Play(2);
    const auto job = Await<GrindTheBudJobBehaviour>();
    // The job is current before its bud can be ground, so strokes have to wait for the bud as
    // well. The jar step before it needs no finger here.
    EXPECT_TRUE(RunUntil([] { return Scene::Find<BudBehaviour>()->IsActivated(); }));
    return job;
  }

  /// Swipes to and fro until the bud is gone, and returns the seconds that it took.
  double Grind(Vec2 swing = {300, 0}, bool lifts = true) {
    const double start = Clock::Time();
    finger.Press(kSpot);
    // The limit of 20 seconds on the game clock keeps a bud that does not sink from hanging the
    // test. Each round lasts about 0.4 seconds, so the time returned is that coarse.
    while (Scene::Find<BudBehaviour>() && Clock::Time() < start + 20) {
      finger.MoveTo(kSpot + swing, 0.2);
      finger.MoveTo(kSpot, 0.2);
    }
    if (lifts) finger.Release();
    return Clock::Time() - start;
  }

  Ref<PutTheTipJobBehaviour> ReachTip() {
    ReachGrinding();
    Grind();
    Await<SpillGrindedWeedJobBehaviour>();
    finger.Tap(kSpot);
    return Await<PutTheTipJobBehaviour>();
  }

  Ref<RollJointJobBehaviour> ReachRolling() {
    // Completing the job directly with the tip skips the drag, which has tests of its own.
    ReachTip()->Complete(Find("Tip"));
    return Await<RollJointJobBehaviour>();
  }

  /// What a popup does to the input. The finger lifts behind it.
  void Interrupt() {
    // The order matters: with the input off, the job gets no release from the finger and has to
    // notice the interruption by itself.
    InputController::Instance()->ToggleInput(false);
    finger.Release();
    InputController::Instance()->ToggleInput(true);
  }

  static SceneObject& Find(std::string_view name) { return *Level()->Object().Find(name); }
};

TEST_F(RollAJointTest, TheHighestOfTheBiggestBudsIsGroundBySidewaysSwipesOnly) {
  const auto job = ReachGrinding();
  EXPECT_EQ(job->BudPiece()->Name(), "BigHigh");
  const Vec3 start = job->BudPiece()->Position();

  finger.Hold(kSpot, 0.3);
  // Neither holding still nor a stroke that goes 200 across and 700 up may move the bud or yield a
  // piece.
  finger.Drag(kSpot, kSpot + Vec2(200, 700), 1);
  EXPECT_THAT(job->BudPiece()->Position(), IsNear(start, 1e-5f));
  EXPECT_TRUE(job->GrindedPieces.empty());

  EXPECT_THAT(Grind(), AllOf(Ge(2.5), Le(3.6)));
  EXPECT_TRUE(job->IsCompleted());

  // The pieces have the bud's colour, but are not clipped away as it is.
  const Asset<Material> ofPiece = job->GrindedPieces.at(0)->SharedMaterial();
  const Asset<Material> ofBud = job->BudPiece()->Get<MeshRenderer>()->SharedMaterial();
  EXPECT_EQ(ofPiece->GetColor(), ofBud->GetColor());
  EXPECT_FALSE(ofPiece->GetShader());
  // The bud is clipped at the height of the grater, so that the part which has sunk below it does
  // not show.
  EXPECT_NEAR(ofBud->GetFloat("_ClipY"), Find("Grater").Position().y, 1e-3);
}

TEST_F(RollAJointTest, SlantedSwipesDoNotOverfillTheDrawer) {
  const auto job = ReachGrinding();
  // These swipes rise more than they go sideways and still grind. The count must stop exactly at
  // the limit.
  Grind({200, 500});
  EXPECT_TRUE(job->IsCompleted());
  EXPECT_EQ(std::ssize(job->GrindedPieces), GrindingJob::kMostPieces);
}

TEST_F(RollAJointTest, ABudThatCouldNeverSinkIsAContentError) {
  EXPECT_THAT([&] { Spawn("BudBehaviour: {yAxisMoveRatio: -0.01}"); }, FailsWith("yAxisMoveRatio"));
}

TEST_F(RollAJointTest, ForACakeThePiecesAreFrozenBeforeTheJobCompletes) {
  const auto job = ReachGrinding(true);
  Grind();
  EXPECT_FALSE(job->IsCompleted());
  // The bud is gone before the job ends. Completion follows within 0.6 seconds, and by then each
  // piece must be kinematic.
  ASSERT_TRUE(RunUntil([&] { return job->IsCompleted(); }, 0.6));
  ASSERT_FALSE(job->GrindedPieces.empty());
  for (const auto& piece : job->GrindedPieces) EXPECT_TRUE(piece->Rigidbody()->IsKinematic());
}

TEST_F(RollAJointTest, TheEarliestTapPoursOnceAndThePaperCatchesNearlyAll) {
  const auto grinding = ReachGrinding();
  Grind();
  const auto spill = Await<SpillGrindedWeedJobBehaviour>();
  finger.Tap(kSpot);
  Run(1.5);
  const Quat tilt = spill->InnerContainer()->Rotation();
  // Neither the interruption nor the second tap may change the tilt once the pour is under way.
  Interrupt();
  finger.Tap(kSpot);
  Run(1);
  EXPECT_THAT(spill->InnerContainer()->Rotation(), IsNear(tilt));

  Await<PutTheTipJobBehaviour>();
  Run(0.2);
  const int kept = Find("Filling").ChildCount();
  ASSERT_FALSE(grinding->GrindedPieces.empty());
  // Whole-number division rounds the bound down: of 25 pieces, 25 * 9 / 10 = 22 must be kept.
  EXPECT_GE(kept, std::ssize(grinding->GrindedPieces) * 9 / 10);
  // A reference to a destroyed piece turns false, so equal counts mean that pieces which missed
  // the paper were removed.
  EXPECT_EQ(std::ranges::count_if(grinding->GrindedPieces, [](const auto& piece) { return bool(piece); }),
            kept);
  EXPECT_THAT(spill->ContainerInitialPos() - Vec3(0, 0, 0.7f), IsNear(Find("DrawerAside").Position()));
}

// The last swipe of the grinding may not lift: the container pours only on a press of its own.
TEST_F(RollAJointTest, AFingerHeldOnFromTheGrindingNeitherSpillsNorPutsTheHintAway) {
  ReachGrinding();
  Grind({300, 0}, false);
  // Await would also wait for the input. Here the job itself is enough, so the held finger moves
  // as early as possible.
  ASSERT_TRUE(RunUntil([] { return bool(CurrentJob<SpillGrindedWeedJobBehaviour>()); }));
  const auto spill = CurrentJob<SpillGrindedWeedJobBehaviour>();
  const Quat upright = spill->InnerContainer()->Rotation();
  finger.MoveTo(kSpot + Vec2(0, 100));
  Run(3);
  EXPECT_TRUE(Scene::FindObject("HintText")->IsActive());
  EXPECT_THAT(spill->InnerContainer()->Rotation(), IsNear(upright));

  finger.Release();
  finger.Tap(kSpot);
  Run(1.5);
  EXPECT_FALSE(Scene::FindObject("HintText")->IsActive());
  EXPECT_GT(Angle(spill->InnerContainer()->Rotation(), upright), 10);
}

TEST_F(RollAJointTest, ATipThatIsLetGoOrInterruptedGoesBack) {
  const auto job = ReachTip();
  const SceneObject& tip = Find("Tip");
  const Vec3 home = tip.Position();

  for (const bool isInterrupted : {false, true}) {
    finger.Press(PixelOf(tip));
    finger.MoveTo({1000, 1500});
    EXPECT_GT(Distance(tip.Position(), home), 0.2);
    // The tip follows the finger at a constant height, so a drag moves it across the table without
    // lifting it.
    EXPECT_NEAR(tip.Position().y, home.y, 1e-4);
    isInterrupted ? Interrupt() : finger.Release();
    Run(0.6);
    EXPECT_THAT(tip.Position(), IsNear(home));
  }
  EXPECT_FALSE(job->IsCompleted());
}

class TipTest : public RollAJointTest, public testing::WithParamInterface<double> {};

// A quick stroke that ends with the tip on the mark, though off its middle, and lets go at once.
TEST_P(TipTest, ATipLetGoOnItsMarkIsPlacedAtAnyFrameRate) {
  SetFrameRate(GetParam());
  const auto job = ReachTip();
  const SceneObject& tip = Find("Tip");
  const Vec2 mark = PixelOf(*job->HighlightObject());

  // At 20 frames a second this stroke has just 6 frames, so the tip must not lag behind the finger
  // when it is let go.
  finger.Drag(PixelOf(tip), mark + Vec2(0, -150), 0.3);
  Run(0.6);
  EXPECT_FALSE(job->IsCompleted()) << "below the mark";

  finger.Drag(PixelOf(tip), mark + Vec2(0, -75), 0.3);
  // There is no Run in between: the release itself has to place the tip.
  EXPECT_TRUE(job->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TipTest, testing::Values(20, 60, 144));

TEST_F(RollAJointTest, OnlyOneLongUpwardStrokeRollsTheJoint) {
  const auto job = ReachRolling();
  int finishes = 0;
  job->RollFinished.Add(this, [&] { ++finishes; });

  finger.Press({100, 400});
  // This stroke is about 1000 pixels long, like the one below, but goes 866 across and 500 up. It
  // must not roll at all, while 1000 straight up gives 0.75.
  finger.MoveTo({966, 900});
  EXPECT_EQ(job->Progress(), 0);

  for (const bool isInterrupted : {false, true}) {
    finger.Release();
    finger.Press(kSpot);
    finger.MoveTo(kSpot + Vec2(0, 1000));
    Run(0.1);
    EXPECT_NEAR(job->Progress(), 0.75, 1e-3);
    EXPECT_FALSE(Find("Filling").IsActive());
    isInterrupted ? Interrupt() : finger.Release();
    Run(0.4);
    // An unfinished roll goes back to zero within 0.4 seconds, and the loose filling, hidden while
    // rolling, shows again.
    EXPECT_EQ(job->Progress(), 0);
    EXPECT_TRUE(Find("Filling").IsActive());
  }

  // At the rate seen above, 1275 pixels would be about 0.96, so the roll has to count as finished
  // a little before the full length. The stroke after it must not finish it a second time.
  finger.Drag(kSpot, kSpot + Vec2(0, 1275));
  finger.Drag(kSpot, kSpot + Vec2(0, 300));
  EXPECT_EQ(job->Progress(), 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(Find("Leftovers").IsActive());
  EXPECT_TRUE(Find("Tip").IsActive());
  EXPECT_NEAR(Find("Tip").LocalPosition().x, Find("RolledUp").LocalPosition().x, 1e-4);
  EXPECT_TRUE(RunUntil([&] { return job->IsCompleted(); }, 3.3));
}

TEST_F(RollAJointTest, TheHandOfTheRollingHintStaysClearOfItsText) {
  for (const float height : {Screen::kMinHeight, Screen::kMaxHeight}) {
    Screen::FitTo({Screen::kWidth, height});
    ReachRolling();
    const SceneObject& text = *Scene::FindObject("HintText");
    ASSERT_TRUE(RunUntil([&] { return text.IsActive(); }, 3));
    // The top edge of the text in pixels: its position plus 0.8 of its height, scaled from canvas
    // units to the screen.
    const float textTop = PixelOf(text).y + 0.8f * AreaOf(text).Size().y * Canvas::ScaleFactor();
    float lowest = Screen::Height();
    // The hand moves, so its lowest point is sampled every 0.05 seconds for 1.8 seconds. A single
    // look could miss the moment when it is closest to the text.
    for (double seconds = 0; seconds < 1.8; seconds += 0.05) {
      lowest = std::min(lowest, PixelOf(*Scene::FindObject("Finger")).y);
      Run(0.05);
    }
    EXPECT_GT(lowest, textTop + 30) << "on a screen " << height << " high";
    // The second height needs a fresh game, since this one has already reached the rolling job.
    Relaunch();
  }
}

}  // namespace
}  // namespace gc
