/*
 * Checks when routines resume and what ends them. Worker's coroutines count their steps through a
 * pointer into the test, so a test can start one, tick some frames and see how far it got. The
 * first step runs inside StartRoutine, and later ones need a Tick.
 */
#include "engine/routine/routine.h"

#include "support/engine_test.h"

namespace gc {
namespace Desk {
namespace {

Routine Tidy() { co_return; }

}  // namespace
}  // namespace Desk

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Worker : public Component {
 public:
  Routine WaitFor(std::function<Wait()> makeWait, int* steps) {
    ++*steps;
    Wait wait = makeWait();
    co_await std::move(wait);
    ++*steps;
  }

  Routine Count(int* steps) {
    for (;;) {
      ++*steps;
      co_await NextFrame();
    }
  }

  Routine Delegate(Ref<Worker> other, int* steps, bool* hasEnded) {
    co_await other->Count(steps);
    *hasEnded = true;
  }

  Routine Stumble() {
    co_await NextFrame();
    Fail("stumbled");
  }
};

class RoutineTest : public EngineTest {
 protected:
  static Ref<Worker> Hire() { return Scene::Create("Desk").Add<Worker>(); }

  Ref<Worker> _worker = Hire();
  int _steps = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachWaitTakesItsTime) {
  SetFrameRate(100);
  Clock::SetTimeScale(0.5f);
  // A frame lasts 0.01 s, which is 0.005 s of game time at half speed. So Seconds(0.1) takes 0.1 /
  // 0.005 = 20 frames and RealSeconds(0.1) takes 0.1 / 0.01 = 10, while a wait that is already
  // over still costs one.
  const std::pair<std::function<Wait()>, int> cases[] = {
      {[] { return NextPhysicsStep(); }, 4}, {[] { return NextFrame(); }, 1},
      {[] { return Seconds(0.1f); }, 20},    {[] { return RealSeconds(0.1f); }, 10},
      {[] { return Seconds(0); }, 1},        {[] { return Until([] { return true; }); }, 1},
      {[] { return EndOfFrame(); }, 1}};

  for (const auto& [wait, expectedFrames] : cases) {
    _steps = 0;
    const RoutineHandle handle = _worker->StartRoutine(_worker->WaitFor(wait, &_steps));
    EXPECT_EQ(_steps, 1);
    int frames = 0;
    for (; handle.IsRunning(); ++frames) Tick();
    EXPECT_EQ(frames, expectedFrames);
    EXPECT_EQ(_steps, 2);
  }
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsItsRoutinesForGoodButNotItsDelayedActions) {
  bool hasRun = false;
  _worker->StartRoutine(_worker->Count(&_steps));
  _worker->After(0.5f, [&] { hasRun = true; });
  _worker->Object().SetActive(false);
  // Switching it on again must not revive the routine, and being off when the half second is up
  // must not hold back the action.
  _worker->Object().SetActive(true);
  _worker->Object().SetActive(false);
  Run(0.5);
  EXPECT_EQ(_steps, 1);
  EXPECT_TRUE(hasRun);
}

TEST_F(RoutineTest, WhatWorksOnADestroyedComponentEndsWithItWhereverItWasStarted) {
  const auto touch = [worker = _worker] { return Until([worker] { return worker->IsDoomed(); }); };
  // Started without an owner, yet it runs a Worker's function. If it were resumed after the Worker
  // is gone, its condition would reach through an empty Ref.
  Routines::Start(_worker->WaitFor(touch, &_steps));
  _worker->After(0.1f, [&] { ++_steps; });
  _worker->Object().DestroyNow();
  Run(1);
  EXPECT_EQ(_steps, 1);
  EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ARoutineGoesOnWhenTheOwnerOfTheOneItAwaitsIsGone) {
  const Ref<Worker> other = Hire();
  bool hasEnded = false;
  _worker->StartRoutine(_worker->Delegate(other, &_steps, &hasEnded));
  Tick(2);
  // One step at the start and one in each of the two frames.
  EXPECT_EQ(_steps, 3);
  other->Object().DestroyNow();
  Tick();
  EXPECT_EQ(_steps, 3);
  EXPECT_TRUE(hasEnded);
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndNamesItsOwner) {
  const RoutineHandle handle = _worker->StartRoutine(_worker->Stumble());
  Tick(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Desk (Worker): stumbled")));
}

TEST_F(RoutineTest, ARoutineKnowsItsClassAndFunction) {
  EXPECT_EQ(_worker->Count(&_steps).Name(), "Worker.Count");
  // Neither the outer namespace nor the unnamed one is part of the name.
  EXPECT_EQ(Desk::Tidy().Name(), "Desk.Tidy");
}

}  // namespace
}  // namespace gc
