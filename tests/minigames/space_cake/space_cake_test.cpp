/*
 * Plays the cake kitchen job by job in a level that the test writes itself. Cook takes the list of
 * jobs, waits until input is on and keeps the first job, so a test can begin at the step it is
 * about. A simulated finger then taps, holds or drags while time runs, and the checks read the
 * job's progress and the objects in the scene. Limits such as the number of squares and the baking
 * time are tried from both sides. Other tests cover taps that come early, a finger held on from
 * the job before, and a popup that cuts in.
 */
#include "engine/particles/particle_system.h"
#include "game/input/input_controller.h"
#include "game/tools/tool_behaviour.h"
#include "minigames/space_cake/pour_mix_job_behaviour.h"
#include "minigames/space_cake/space_cake_minigame.h"
#include "support/game_test.h"

namespace gc {
namespace {

constexpr Vec2 kSpot{540, 900};

class SpaceCakeTest : public GameTest {
 protected:
  /// Plays the kitchen with only these jobs, until the first takes touches.
  void Cook(std::string_view jobs) {
    // This must be written before Play loads the level. Doubled braces come out of the formatting
    // as single ones, and the job names fill the one real placeholder.
    WriteContent("Levels/Level_3.yaml", fmt::format(R"(
position: [40, 0, 40]
LevelBehaviour: {{minigameController: {{minigames: [Cake]}}}}
children:
  - {{name: Cake, template: SpaceCake/SpaceCake, SpaceCakeMinigame: {{jobs: [{}]}}}}
)",
                                                    jobs));
    Play(3);
    ASSERT_TRUE(RunUntil([] { return InputController::Instance()->IsEnabled(); }));
    job = CurrentJob();
  }

  static SceneObject& The(std::string_view name) { return *Level()->Object().Find(name); }
  static Color ColorOf(std::string_view name) {
    return The(name).Get<MeshRenderer>()->GetMaterial()->GetColor();
  }

  /// Moves squares from the jar into the air over the pot's floor.
  void DropSquares(int count) {
    for (const Ref<RigidBody>& body : The("ChocolateJar").GetAllInChildren<RigidBody>()) {
      // Squares moved by an earlier call are kinematic and are skipped without using up the count,
      // so DropSquares(40) and then DropSquares(1) make 41 different squares.
      if (body->IsKinematic() || count-- <= 0) continue;
      // Kinematic squares hang where they are put, so none can fall or bounce and upset the count.
      body->SetKinematic(true);
      body->Object().SetPosition(The("Pot").Position() + kUp * 0.15f);
    }
    Run(0.1);
  }

  Ref<JobBehaviour> job;
};

TEST_F(SpaceCakeTest, AReleaseNeedsFortyOneSquaresAndEachCountsOnce) {
  Cook("PourChocolate, Mixing");
  DropSquares(40);
  SceneObject& bouncer = The("Chocolates").Child(0);
  for (const float height : {1.0f, -1.0f}) {
    // Takes a counted square out of the pot and puts it back. Were it counted twice, the total
    // would be 41 and the release below would complete the job.
    bouncer.SetPosition(bouncer.Position() + kUp * height);
    Run(0.1);
  }
  finger.Tap(kSpot);
  Run(2);
  EXPECT_FALSE(job->IsCompleted());

  DropSquares(1);
  finger.Tap(kSpot);
  // The job completes between 1 and 1.3 s after the release, not at once.
  Run(1);
  EXPECT_FALSE(job->IsCompleted());
  Run(0.3);
  EXPECT_TRUE(job->IsCompleted());
}

TEST_F(SpaceCakeTest, TheSixtyFirstSquareEndsThePouringAtOnce) {
  Cook("PourChocolate, Mixing");
  DropSquares(60);
  // Sixty squares without a release leave the job open; the next one ends it with no finger
  // involved.
  EXPECT_FALSE(job->IsCompleted());
  DropSquares(1);
  EXPECT_TRUE(job->IsCompleted());
  EXPECT_FALSE(The("ChocolateJar").IsActive());
}

class ChocolateRhythmTest : public SpaceCakeTest,
                            public testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(ChocolateRhythmTest, NoSquareMissesThePot) {
  const auto [hold, rest] = GetParam();
  Cook("PourChocolate, Mixing");
  for (int i = 0; i < 8 && !job->IsCompleted(); ++i) {
    finger.Hold(kSpot, hold);
    Run(rest);
  }
  // Whatever the rhythm has left over is poured in one last hold, so the check below sees a
  // finished pour.
  finger.Press(kSpot);
  ASSERT_TRUE(RunUntil([&] { return job->IsCompleted(); }, 5));
  finger.Release();
  Run(1);

  const Vec3 floor = The("Pot").Position();
  // Inactive squares are included because the jar is switched off, with what is left in it, when
  // the job ends. They must not lie below the pot's floor either, but the distance from its middle
  // is checked for active squares alone.
  for (const Ref<RigidBody>& body : Level()->Object().GetAllInChildren<RigidBody>(Search::IncludeInactive)) {
    const SceneObject& square = body->Object();
    if (square.Tag() != "Chocolate") continue;
    const Vec3 place = square.Position() - floor;
    EXPECT_GT(place.y, 0);
    if (square.IsActive()) {
      EXPECT_LT(Length(Vec2(place.x, place.z)), 0.3f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HoldAndRest, ChocolateRhythmTest,
                         testing::Values(std::pair(0.2, 0.1), std::pair(0.9, 0.3), std::pair(1.3, 1.0),
                                         std::pair(1.6, 0.5), std::pair(1.9, 1.1)));

TEST_F(SpaceCakeTest, TheMixChangesOnlyUnderTheSpoon) {
  Cook("Mixing, PourMix");
  const Color butter = ColorOf("Mix");
  Run(1);
  EXPECT_EQ(ColorOf("Mix"), butter);

  finger.Hold(kSpot, 1.5);
  const Color halfway = ColorOf("Mix");
  EXPECT_NE(halfway, butter);
  Run(1);
  // The mixing needs about 3 s under the finger: 1.5 s give half, the second of rest adds nothing,
  // and 1.6 s more complete it.
  EXPECT_NEAR(job->Progress(), 0.5f, 0.03f);
  EXPECT_EQ(ColorOf("Mix"), halfway);
  // The spoon works right under the finger, and other tools go back to showing above it.
  EXPECT_EQ(*ToolBehaviour::FingerOffset, Vec2());

  finger.Hold(kSpot, 1.6);
  EXPECT_TRUE(job->IsCompleted());
  EXPECT_EQ(*ToolBehaviour::FingerOffset, ToolBehaviour::kUsualFingerOffset);
}

TEST_F(SpaceCakeTest, EachCapTakesOneTapAndOthersAreIgnored) {
  Cook("PourMix, PutInOven");
  for (const std::string cap : {"Cap1", "Cap2", "Cap3", "Cap4"}) {
    ASSERT_TRUE(RunUntil([&] { return job.As<PourMixJobBehaviour>()->IsReady(); }));
    Run(3);
    EXPECT_FALSE(The(cap + "/Cake").IsActive());
    // The stream must be back at its start before each cap, or the pour before would still show.
    EXPECT_EQ(The("Funnel/Stream").Get<MeshRenderer>()->SharedMaterial()->GetFloat("_Timeposition"), 0);
    // The first hold pours. The other three come during the pour and must neither fill the next
    // cap nor be kept for it.
    for (int i = 0; i < 4; ++i) finger.Hold(kSpot, 0.5);
    EXPECT_TRUE(RunUntil([&] { return The(cap + "/Cake").IsActive(); }, 1));
  }
  EXPECT_TRUE(job->IsCompleted());
  EXPECT_FALSE(The("Pot").IsActive());
}

TEST_F(SpaceCakeTest, ATapWhileThePotIsOnItsWayPoursWhenItGetsThere) {
  Cook("PourMix, PutInOven");
  const auto pour = job.As<PourMixJobBehaviour>();
  const auto isFull = [&](std::string_view cap) { return The(fmt::format("{}/Cake", cap)).IsActive(); };

  // As soon as the hint asks, and before the funnel is down.
  ASSERT_TRUE(RunUntil([] { return Scene::FindObject("HintText")->IsActive(); }));
  EXPECT_FALSE(pour->IsReady());
  finger.Tap(kSpot);
  EXPECT_TRUE(RunUntil([&] { return isFull("Cap1"); }, 5));

  // On the way to the next cap.
  finger.Tap(kSpot);
  EXPECT_FALSE(pour->IsReady());
  EXPECT_TRUE(RunUntil([&] { return isFull("Cap2"); }, 5));

  // While it pours, a tap is not kept for the next cap.
  ASSERT_TRUE(RunUntil([&] { return pour->IsReady(); }, 2));
  finger.Tap(kSpot);
  // Part of the way into the pour, so that the next tap falls while the batter is still running.
  Run(1.5);
  finger.Tap(kSpot);
  ASSERT_TRUE(RunUntil([&] { return isFull("Cap3"); }, 5));
  ASSERT_TRUE(RunUntil([&] { return pour->IsReady(); }, 2));
  // Time for a tap wrongly kept to show itself as a fourth full cap.
  Run(3);
  EXPECT_FALSE(isFull("Cap4"));
}

struct Bake {
  // Seconds of each hold; the heat adds up over them, so two holds of 0.5 s bake like one of 1 s.
  std::vector<double> holds;
  std::optional<bool> isWon;  ///< Nothing while the cakes are raw.
};

class BakingTest : public SpaceCakeTest, public testing::WithParamInterface<Bake> {};

TEST_P(BakingTest, TheHeldTimeDecidesTheLevel) {
  std::optional<bool> isWon;
  // Added before the level starts, so that its end cannot be missed. Raw cakes never raise it,
  // which leaves isWon empty.
  LevelBehaviour::Finished.Add(this, [&](bool success, int) { isWon = success; });
  Cook("Baking, PutOutOven");
  // The pouring job is not played here, so the cake that it would have shown is switched on by
  // hand.
  The("Cap1/Cake").SetActive(true);
  for (const double seconds : GetParam().holds) finger.Hold(kSpot, seconds);

  // The arrow must have told the truth: the green begins 2.4 degrees past the top, and ends at 74.9.
  const float shown = Degrees(std::atan2(The("Arrow").Up().x, The("Arrow").Up().y));
  Run(5.5);
  EXPECT_EQ(isWon, GetParam().isWon);
  // An empty isWon equals neither true nor false, so raw cakes call for an arrow outside the
  // green, no icing and no smoke.
  EXPECT_EQ(shown > 2.4f && shown < 74.9f, isWon == true);
  EXPECT_EQ(The("Icing").IsActive(), isWon == true);
  EXPECT_EQ(The("Cap1/Smoke").Get<ParticleSystem>()->IsPlaying(), isWon == false);
}

// The totals close in on both limits: 0.83 s is raw and 0.94 s is done, 1.63 s is still done and
// 1.74 s is burnt.
INSTANTIATE_TEST_SUITE_P(Holds, BakingTest,
                         testing::Values(Bake{{0.83}, std::nullopt}, Bake{{0.94}, true},
                                         Bake{{0.5, 0.5}, true}, Bake{{1.63}, true}, Bake{{1.74}, false},
                                         Bake{{0.8, 1}, false}));

class ReactionTest : public SpaceCakeTest, public testing::WithParamInterface<double> {};

// A person who lets go soon after seeing the needle in the green wins at any frame rate.
TEST_P(ReactionTest, LettingGoSoonAfterTheNeedleReachesTheGreenBakesTheCakes) {
  for (const auto& [reaction, isWon] : {std::pair(0.2, true), std::pair(0.6, true), std::pair(0.85, false)}) {
    SetFrameRate(GetParam());
    std::optional<bool> result;
    LevelBehaviour::Finished.Add(this, [&](bool success, int) { result = success; });
    Cook("Baking, PutOutOven");
    Run(2.5);

    finger.Press(kSpot);
    const SceneObject& arrow = The("Arrow");
    // The arrow is read once a frame, so at 20 frames a second it may be up to 0.05 s into the
    // green before the reaction time starts.
    ASSERT_TRUE(RunUntil([&] { return Degrees(std::atan2(arrow.Up().x, arrow.Up().y)) > 2.4f; }, 2));
    Run(reaction);
    finger.Release();
    Run(6);
    EXPECT_EQ(result, isWon) << "letting go " << reaction << " s after the green showed, at " << GetParam()
                             << " frames a second";
    Relaunch();
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ReactionTest, testing::Values(20, 60, 144));

TEST_F(SpaceCakeTest, APopupTurnsTheHeatOffAndTheBakingLeavesNothingOnTheManualClock) {
  Cook("Baking, PutOutOven");
  finger.Press(kSpot);
  Run(0.5);
  InputController::Instance()->ToggleInput(false);
  finger.Release();
  Run(3);
  InputController::Instance()->ToggleInput(true);
  finger.Hold(kSpot, 0.7);
  // The holds add up to 1.2 s, well within the time that bakes the cakes. Had the 3 s behind the
  // popup counted as well, they would have burnt.
  EXPECT_TRUE(SpaceCakeMinigame::Current().FailState);

  const Color baked = ColorOf("Cap1/Cake");
  const Quat dial = The("Dial").Rotation();
  // A tween left on the manual clock would move on by these 5 s and change the colour or the dial.
  Tween::AdvanceManualClock(5);
  EXPECT_EQ(ColorOf("Cap1/Cake"), baked);
  EXPECT_THAT(The("Dial").Rotation(), IsNear(dial));
}

class HeldOnTest : public SpaceCakeTest, public testing::WithParamInterface<std::string_view> {};

// The chocolate ends in a hold and the mixing in a drag, which a player may not lift at the end: the finger
// works the next job only once it has come down afresh.
TEST_P(HeldOnTest, AFingerHeldOnFromTheJobBeforeNeitherWorksTheJobNorPutsItsHintAway) {
  const auto isHinting = [] { return Scene::FindObject("HintText")->IsActive(); };
  Cook(GetParam());
  const Ref<JobBehaviour> before = job;
  finger.Press(kSpot);
  // Completes the first job without lifting the finger, which is the state that this test is
  // about.
  ASSERT_TRUE(RunUntil([&] { return before->IsCompleted(); }, 20));
  const Ref<JobBehaviour> next = CurrentJob();
  ASSERT_TRUE(RunUntil(isHinting, 5));
  // Dragging there and back shows that movement does not count as a fresh press either.
  finger.MoveTo(kSpot + Vec2(150, 0));
  Run(4);
  finger.MoveTo(kSpot);
  EXPECT_TRUE(isHinting());
  EXPECT_EQ(next->Progress(), 0);

  finger.Release();
  finger.Hold(kSpot, 1.5);
  EXPECT_FALSE(isHinting());
  EXPECT_GT(next->Progress(), 0);
}

// Each list has a third job, so the second one, which is tested, is not the last.
INSTANTIATE_TEST_SUITE_P(Jobs, HeldOnTest,
                         testing::Values("PourChocolate, Mixing, PourMix", "Mixing, PourMix, PutInOven"));

}  // namespace
}  // namespace gc
