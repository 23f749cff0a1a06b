/*
 * Starts routines under string keys and checks who holds a key, when it is freed and who is told.
 * A key has one holder at a time: a second start is refused unless it overrides or the holder's
 * owner is doomed. Without a given key, one is derived from the class and the method. The fixture
 * writes the start and finish events, and the callbacks, into one story, so their order can be
 * compared.
 */
#include "foundations/coroutine_controller.h"

#include "foundations/coroutine_worker.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using namespace CoroutineController;
using KorvaxCoroutine::KvxCoroutine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Walker : Component {
  Routine Walk(float secondsPerStep) {
    while (true) {
      ++steps;
      co_await Seconds(secondsPerStep);
    }
  }
  // The co_return makes this a coroutine, so the failure comes when it runs and not when it is
  // called.
  Routine Stumble() {
    Fail("stumbled");
    co_return;
  }
  Routine StumbleLater() { co_await Stumble(); }

  int steps = 0;
};

class KeyedRoutines : public EngineTest {
 public:
  KeyedRoutines() {
    CoroutineStarted.Add(this,
                         [this](const KvxCoroutine& routine) { story.push_back("start " + routine.Key()); });
    CoroutineFinished.Add(this, [this](const KvxCoroutine& routine, bool stopped) {
      story.push_back((stopped ? "stop " : "end ") + routine.Key());
    });
  }

  static Walker& NewWalker() { return Scene::Create("Walker").Add<Walker>(); }
  Action<bool> NoteEnd() {
    return {this, [this](bool stopped) { story.push_back(stopped ? "told stopped" : "told ended"); }};
  }
  Action<> Note(std::string line) {
    return {this, [this, line] { story.push_back(line); }};
  }

  std::vector<std::string> story;
};

TEST_F(KeyedRoutines, ObjectsOfOneClassShareTheDerivedKey) {
  Walker& first = NewWalker();
  Walker& second = NewWalker();
  StartCoroutine(first.Walk(1));
  // Refused, since the first walker holds the same derived key. Neither a start nor the end
  // callback shows up in the story.
  StartCoroutine(second.Walk(1), false, NoteEnd());
  EXPECT_EQ(first.steps, 0);

  Tick();
  EXPECT_EQ(first.steps, 1);
  EXPECT_THAT(KorvaxCoroutine::CoroutineWorker::Instance().ActiveCoroutines(), ElementsAre("Walker.Walk"));

  // The new routine is passed just for its key and does not run. It stops the first walker's
  // routine.
  StopCoroutine(second.Walk(0));
  EXPECT_FALSE(IsCoroutineRunning(first.Walk(0)));
  Run(2);
  EXPECT_EQ(first.steps + second.steps, 1);
  EXPECT_THAT(story, ElementsAre("start Walker.Walk", "stop Walker.Walk"));
}

TEST_F(KeyedRoutines, AnOverriddenRoutineIsToldWhenItsWaitEndsAndLeavesItsSuccessorAlone) {
  Walker& walker = NewWalker();
  StartCoroutine(walker.Walk(1), "walk", false, NoteEnd());
  Run(0.5);
  StartCoroutine(walker.Walk(10), "walk", true);
  // At 0.9 seconds the overridden routine is still inside its wait of one second. Its end is
  // announced already, but its callback comes when the wait is over.
  Run(0.4);
  EXPECT_THAT(story, ElementsAre("start walk", "stop walk", "start walk"));

  Run(0.2);
  EXPECT_EQ(story.back(), "told stopped");
  EXPECT_TRUE(IsCoroutineRunning("walk"));
  EXPECT_EQ(walker.steps, 2);
}

TEST_F(KeyedRoutines, TheKeyIsHeldUntilTheEndCallbackHasReturned) {
  Walker& walker = NewWalker();
  for (const bool overrides : {false, true}) {
    // An empty routine ends at the next tick. The callback then asks for the key again from
    // inside: without override it is refused, with it the old holder is stopped and the new one
    // keeps the key.
    StartCoroutine({}, "key", false, {this, [&](bool) { StartCoroutine(walker.Walk(1), "key", overrides); }});
    Tick();
    EXPECT_EQ(IsCoroutineRunning("key"), overrides);
  }
  EXPECT_THAT(story, ElementsAre("start key", "end key", "start key", "stop key", "start key"));
}

TEST_F(KeyedRoutines, EndWithTheirOwnerAndFreeTheirKeys) {
  Walker& walker = NewWalker();
  StartCoroutine(walker.Walk(100), "walk", false, NoteEnd());
  DoAfterCondition([&] { return walker.steps > 5; }, {&walker, [] { FAIL(); }}, "wait");
  DoAfterGivenTime(1, {&walker, [] { FAIL(); }});
  walker.Object().SetActive(false);
  Tick(2);
  // The first step came after the object was made inactive, so that does not hold its routines up.
  EXPECT_EQ(walker.steps, 1);

  walker.Object().DestroyNow();
  // The waiting condition frees its key at once. The walk, though in a wait of 100 seconds, ends
  // during the next run.
  EXPECT_FALSE(IsCoroutineRunning("wait"));
  Run(2);
  EXPECT_THAT(story, ElementsAre("start walk", "start wait", "stop wait", "told stopped", "stop walk"));
  EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(KeyedRoutines, ADoomedOwnerGivesWayToItsSuccessor) {
  Walker& last = NewWalker();
  StartCoroutine(last.Walk(1));
  // Destroy takes effect later, so the old routine still has the key when the next walker asks for
  // it without overriding.
  last.Object().Destroy();

  Walker& next = NewWalker();
  StartCoroutine(next.Walk(1));
  Run(1.5);
  EXPECT_EQ(next.steps, 2);
}

TEST_F(KeyedRoutines, AnErrorFreesTheKey) {
  Walker& walker = NewWalker();
  StartCoroutine(walker.Stumble(), "own");
  StartCoroutine(walker.StumbleLater(), "nested");
  Tick(2);
  EXPECT_EQ(TakeErrors().size(), 2U);
  EXPECT_FALSE(IsCoroutineRunning("own"));
  EXPECT_FALSE(IsCoroutineRunning("nested"));
}

TEST_F(KeyedRoutines, DelayedActionsKeepRealTimeAndOutliveTheScene) {
  WriteContent("Empty.scene.yaml", "objects: []");
  // A tick is a tenth of a second, so one second takes ten ticks.
  SetFrameRate(10);
  // Scaled time stands still, so the action that counts by it waits until the scale is set back to
  // 1.
  Clock::SetTimeScale(0);
  DoAfterGivenTime(1, Note("keyed"), "key");
  DoAfterFixedUpdate(Note("refused"), "key");
  DoAfterGivenTime(1, Note("real"));
  DoAfterGivenTime(1, Note("scaled"), {}, false, false);
  Scene::Load("Empty");
  story.clear();

  Tick(9);
  EXPECT_THAT(story, IsEmpty());
  Tick();
  EXPECT_THAT(story, ElementsAre("real"));
  // The keyed action comes one tick after the one without a key.
  Tick();
  EXPECT_THAT(story, ElementsAre("real", "keyed", "end key"));

  Clock::SetTimeScale(1);
  Run(1.1);
  EXPECT_EQ(story.back(), "scaled");
}

}  // namespace
}  // namespace gc
