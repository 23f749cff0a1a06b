/*
 * Starts tweens, advances the engine by ticks or seconds and compares the values on the way and at
 * the end. Most tests move the shared _box with a linear ease, so an expected number is simply the
 * share of the way covered. Callbacks append to _notes, which shows their order and whether any
 * came twice or not at all. A tick is a sixtieth of a second here, so 15 ticks make a quarter of a
 * second.
 */
#include "engine/tween/tween.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/tween/sequence.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float to, float seconds) { return Tween::MoveX(_box, to, seconds).SetEase(Ease::Linear); }
  float X() const { return _box->Position().x; }
  // The text is captured by value, as the action outlives this call. The fixture is its owner.
  Action<> Note(std::string text) {
    return {this, [this, text] { _notes.push_back(text); }};
  }

  Ref<SceneObject> _box = Scene::Create("Box");
  std::vector<std::string> _notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Counts through the enum's numbers, so an ease placed after OutBounce would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Eased(ease, -1), 0) << EnumName(ease);
    EXPECT_EQ(Eased(ease, 2), 1) << EnumName(ease);
    for (int step = 0; step < 1000; ++step) {
      // A step of a thousandth may change the result by 0.02 at most, which leaves room for steep
      // eases but not for a jump.
      ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << EnumName(ease);
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, EasesOutQuadAndHasEndedWhenItCallsBack) {
  Tween::Move(_box, {4, 0, 0}, 0.5f).OnComplete(this, [this] {
    _notes.push_back(Tween::IsTweening(_box) ? "tweening" : "ended");
  });
  Tick(15);
  // Halfway in time, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the 4 units.
  EXPECT_NEAR(X(), 3, 1e-3f);
  EXPECT_TRUE(Tween::IsTweening(_box));
  Tick(15);
  EXPECT_EQ(X(), 4);
  // Further ticks would bring out a second call.
  Tick(5);
  EXPECT_THAT(_notes, ElementsAre("ended"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndMovesAnInactiveObject) {
  Slide(10, 1).SetDelay(0.5f);
  Run(0.25);
  // Moved during the delay, so the slide runs from 8 to 10 and stands at 9 after half of its
  // second. The height of 3 stays, as only x is tweened.
  _box->SetPosition({8, 3, 0});
  _box->SetActive(false);
  Run(0.75);
  EXPECT_THAT(_box->Position(), IsNear(Vec3(9, 3, 0)));
}

TEST_F(TweenTest, TheLaterOfTwoWritesLastUntilItEnds) {
  Slide(10, 1);
  Slide(-10, 0.5f);
  // The first slide has reached 5 by now, but the second writes after it in each frame. Once that
  // one has ended, the first shows again and runs on to 10.
  Run(0.5);
  EXPECT_EQ(X(), -10);
  Run(0.5);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp) {
  const struct {
    LoopType type;
    // At 1.25 seconds the second loop has done a quarter of its 4 units: 1 from the start again, 4
    // - 1 = 3 on the way back, or 4 + 1 = 5 when loops add up. Four loops then end at 4, 0 and 16.
    float inSecondLoop;
    float atEnd;
  } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 16}};

  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    // A tween starts from where the object stands, so each case needs the box back at zero.
    _box->SetPosition({});
    _notes.clear();
    Slide(4, 1).SetLoops(4, type).OnLoop(Note("loop")).OnComplete(Note("done"));
    Run(1.25);
    EXPECT_NEAR(X(), inSecondLoop, 1e-3f) << EnumName(type);
    Run(3);
    EXPECT_NEAR(X(), atEnd, 1e-3f) << EnumName(type);
    EXPECT_THAT(_notes, ElementsAre("loop", "loop", "loop", "loop", "done"));
  }
}

TEST_F(TweenTest, EachClockDrivesOnlyItsOwnTweens) {
  std::map<TweenClock, float> values;
  for (TweenClock clock :
       {TweenClock::Scaled, TweenClock::Real, TweenClock::PhysicsStep, TweenClock::Manual}) {
    // A std::map keeps its elements in place, so this reference stays good for the lambdas while
    // later clocks are added.
    float& value = values[clock];
    Tween::Value(
        _box, [&] { return value; }, [&](float v) { value = v; }, 10, 10)
        .SetEase(Ease::Linear)
        .SetClock(clock);
  }
  Clock::SetTimeScale(0.25f);
  Run(1);
  Tween::AdvanceManualClock(3);

  // Each value climbs 10 units in 10 seconds, so it equals the seconds its clock has passed. The
  // physics clock shows 0.24 rather than 0.25 because it moves in whole steps.
  EXPECT_NEAR(values[TweenClock::Scaled], 0.25f, 1e-3f);
  EXPECT_NEAR(values[TweenClock::Real], 1, 1e-3f);
  EXPECT_NEAR(values[TweenClock::PhysicsStep], 0.24f, 1e-3f);
  EXPECT_NEAR(values[TweenClock::Manual], 3, 1e-3f);
}

TEST_F(TweenTest, SpeedBasedTakesItsTimeFromTheWayLeft) {
  _box->SetPosition({6, 0, 0});
  // The 2 is now units per second: the 4 units from 6 to 10 take two seconds.
  const Tween tween = Slide(10, 2).SetSpeedBased();
  Run(1);
  EXPECT_NEAR(X(), 8, 1e-3f);
  Run(1);
  EXPECT_FALSE(tween.IsRunning());

  // The box already stands at 10, so there is no way left and the tween completes within one tick.
  Slide(10, 2).SetSpeedBased().OnComplete(Note("already there"));
  Tick();
  EXPECT_THAT(_notes, ElementsAre("already there"));
}

TEST_F(TweenTest, KillingStopsItOrCompletesItAtOnce) {
  const Tween stopped = Slide(10, 1).OnComplete(Note("stopped"));
  Run(0.5);
  stopped.Kill();
  // Completing a tween that was already killed does nothing: the box stays at 5 and no note is
  // made.
  stopped.Kill(true);
  Run(1);
  EXPECT_NEAR(X(), 5, 1e-3f);

  // Completing jumps to the end even though the delay of 5 seconds has not passed.
  Slide(-1, 1).SetDelay(5).OnComplete(Note("completed"));
  // A tween without an end cannot be completed, so it is just stopped and its callback stays
  // silent.
  Tween::Scale(_box, 2, 1).SetLoops(Tween::kForever).OnComplete(Note("endless"));
  const Tween child = Tween::Scale(Scene::Create("Child", _box), 2, 1);
  Tween::KillAll(_box, true);
  EXPECT_EQ(X(), -1);
  EXPECT_THAT(_notes, ElementsAre("completed"));
  EXPECT_FALSE(Tween::IsTweening(_box));
  EXPECT_TRUE(child.IsRunning());
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenInTheMiddleOfACallback) {
  // The target goes in the first of five loops, while its own tween is calling back.
  Slide(1, 0.01f).SetLoops(5).OnLoop(this, [this] { _box->DestroyNow(); }).OnComplete(Note("first"));
  Tween::Scale(_box, 2, 0.01f).OnComplete(Note("second"));
  SceneObject& other = Scene::Create("Other");
  // The tween's target lives on but the callback's owner does not: the scale still reaches 2, and
  // the callback is dropped.
  Tween::Scale(other, 2, 0.5f).OnComplete(_box.Get(), [this] { _notes.push_back("ownerless"); });
  Run(1);

  EXPECT_THAT(_notes, ElementsAre());
  EXPECT_EQ(other.LocalScale(), Vec3(2));
  EXPECT_FALSE(Tween::IsTweening(_box));
  EXPECT_THAT([&] { Slide(1, 1); }, FailsWith("empty"));
}

TEST_F(TweenTest, AFaultEndsOnlyTheTweenThatHadIt) {
  // The setter would throw in each frame of the half second. A single error shows that the first
  // one ended the tween.
  Tween::Value(
      _box, [] { return 0.0f; }, [](float) { Fail("broken setter"); }, 1, 1);
  Slide(1, 0.1f);
  Run(0.5);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken setter")));
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, ASharedMaterialChangesForAsLongAsTheOwnerLasts) {
  const Asset<Material> material = Material::Create();
  Tween::MaterialColor(_box, material, kBlack, 1).SetEase(Ease::Linear);
  Tween::MaterialFloat(_box, material, 4, 1, "_Blend").SetEase(Ease::Linear);
  // A quarter of the way from 1 to black leaves 0.75, and from 0 to 4 it gives 1. Both stay there
  // once the owner is gone.
  Run(0.25);
  _box->Destroy();
  Run(1);
  EXPECT_NEAR(material->GetColor().g, 0.75f, 1e-3f);
  EXPECT_NEAR(material->GetFloat("_Blend"), 1, 1e-3f);
}

TEST_F(TweenTest, RotationsTakeTheWayThatTheyAreAskedTo) {
  const struct {
    Vec3 start;
    // A function rather than a tween, so that it is built after the case has set its starting
    // angles.
    std::function<Tween()> turn;
    Quat halfway;
  } cases[] = {
      {{0, 10, 0}, [&] { return Tween::Rotate(_box, Vec3(0, 330, 0), 1); }, Euler(0, 350, 0)},
      {{0, 0, 0}, [&] { return Tween::LocalRotate(_box, Vec3(0, 0, 180), 1); }, Euler(0, 0, 90)},
      {{0, 0, 180}, [&] { return Tween::LocalRotate(_box, Vec3(), 1); }, Euler(0, 0, 90)},
      {{0, 0, 0},
       [&] {
         // A turn by 360 degrees ends where it began, so the shortest way would be no movement. In
         // this mode it goes all the way round and is at 180 halfway.
         return Tween::LocalRotate(_box, {0, 360, 0}, 1, RotateMode::Beyond360);
       },
       Euler(0, 180, 0)},
      {{0, 90, 0},
       [&] {
         return Tween::Rotate(_box, {-240, 0, 0}, 1, RotateMode::LocalAxisAdd);
       },
       Euler(-120, 90, 0)},
      {{0, 0, 90},
       [&] {
         // Both ends are given, so the starting angle of 90 plays no part, and the middle of -7
         // and 7 is no rotation.
         return Tween::LocalRotateBetween(_box, {0, 0, -7}, {0, 0, 7}, 1);
       },
       Quat()},
      {{0, 0, 0},
       [&] {
         // The target's height of 5 is ignored. Facing it is a yaw of 90, so 45 is halfway.
         return Tween::LookAt(_box, {1, 5, 0}, 1, LookAxes::YOnly);
       },
       Euler(0, 45, 0)},
  };
  for (const auto& [start, turn, halfway] : cases) {
    _box->SetEulerAngles(start);
    turn().SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_THAT(_box->Rotation(), IsNear(halfway)) << "from " << testing::PrintToString(start);
    // Lets the tween end before the next case sets its own start.
    Run(0.5);
  }
}

TEST_F(TweenTest, PathsKeepAnEvenPaceThroughTheirWaypointsAndFaceAhead) {
  // The straight legs are 1 and 3 long. Half of the total is 2 units, which is one unit past the
  // corner.
  const std::vector<Vec3> waypoints{{0, 0, 0}, {0, 0, 1}, {3, 0, 1}};
  Tween::Path(_box, waypoints, 1).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_THAT(_box->Position(), IsNear(Vec3(1, 0, 1)));
  Run(0.5);

  _box->SetPosition({});
  Tween::Path(_box, waypoints, 2, {.type = PathType::CatmullRom, .lookAhead = 0.01f}).SetEase(Ease::Linear);
  float nearestToCorner = kInfinity;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = _box->Position();
    Tick();
    EXPECT_NEAR(Distance(before, _box->Position()), 0.034f, 0.006f);
    EXPECT_LT(Angle(_box->Position() - before, _box->Forward()), 15);
    nearestToCorner = std::min(nearestToCorner, Distance(_box->Position(), waypoints[1]));
  }
  // A frame covers about 0.034, so the nearest one can miss the corner by half of that, 0.017,
  // even when the curve runs through it.
  EXPECT_LT(nearestToCorner, 0.02f);
  EXPECT_EQ(_box->Position(), waypoints.back());
}

TEST_F(TweenTest, PunchesAndShakesComeBackAndLeaveTheGamesDrawsAlone) {
  _box->SetLocalScale(2);
  _box->SetLocalEulerAngles({0, 30, 0});
  Tween::PunchScale(_box, Vec3(0.6f), 0.1f);
  // Three ticks are half of the 0.1 seconds, where the punch is at its full 0.6.
  Tick(3);
  EXPECT_THAT(_box->LocalScale(), IsNear(Vec3(2.6f)));
  Tick(3);

  Random::Seed(7);
  Tween::ShakeScale(_box, Vec3(0.3f), 0.4f);
  Tween::ShakeRotation(_box, Vec3(10), 0.4f);
  Tick(6);
  EXPECT_NEAR(Distance(_box->LocalScale(), Vec3(2)), 0.3f, 0.01f);
  EXPECT_NEAR(Angle(_box->LocalRotation(), Euler(0, 30, 0)), 10, 1);
  Run(0.5);
  EXPECT_EQ(_box->LocalScale(), Vec3(2));
  EXPECT_THAT(_box->LocalRotation(), IsNear(Euler(0, 30, 0)));
  // The next draw equals the first one of a fresh generator with seed 7, so the shakes took none
  // from the game's random numbers.
  EXPECT_EQ(Random::Value(), RandomGenerator(7).Value());
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnInEveryLoop) {
  Sequence(_box)
      .AppendCallback(Note("start"))
      .Append(Slide(2, 1).OnComplete(Note("out")))
      .Join(Tween::Scale(_box, 3, 0.5f))
      .AppendInterval(1)
      .Append(Slide(10, 1))
      .SetLoops(2)
      .OnComplete(Note("done"));

  // A loop lasts three seconds: the slide to 2 with the scale beside it, a pause, and the slide to
  // 10. After 2.5 seconds the box is halfway from 2 to 10, at 6. The second loop must begin at 0
  // again to repeat these numbers.
  for (int loop = 0; loop < 2; ++loop) {
    Run(0.5);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(_box->LocalScale(), Vec3(3));
    Run(2);
    EXPECT_NEAR(X(), 6, 1e-3f);
    Run(0.5);
  }
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(_notes, ElementsAre("start", "out", "start", "out", "done"));
  EXPECT_FALSE(Tween::IsTweening(_box));
}

TEST_F(TweenTest, ASequenceRunsBackwardsAndTakesItsMembersWithItWhenKilled) {
  const Tween sequence =
      Sequence(Scene::Create("Owner")).Append(Slide(2, 1)).Append(Slide(10, 1)).SetLoops(2, LoopType::Yoyo);
  // The first loop takes 2 seconds. The remaining 1.5 run backwards to 0.5 on the forward time
  // line, halfway through the slide from 0 to 2.
  Run(3.5);
  EXPECT_NEAR(X(), 1, 1e-3f);

  // The sequence belongs to another object, yet its end must also release the box that its members
  // move.
  sequence.Kill();
  EXPECT_FALSE(Tween::IsTweening(_box));
  EXPECT_THAT([&] { Sequence(_box).Append(Slide(1, 1).SetLoops(Tween::kForever)); },
              FailsWith("known length"));
}

}  // namespace
}  // namespace gc
