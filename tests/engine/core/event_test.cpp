/*
 * Exercises events, gates, process state that resets and work handed over from another thread.
 * Most handlers write into a total or a string, which then shows who was called and how often.
 */
#include "engine/core/event.h"

#include <thread>

#include "engine/core/dispatcher.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Tracked {
  void Count(int amount) { total += amount; }
  void Other(int) {}
  int total = 0;
};

using EventTest = EngineTest;

TEST_F(EventTest, AHandlerAddedTwiceIsCalledTwiceAndARemovalTakesOutOne) {
  Event<int> event;
  Listener listener;
  Listener bystander;
  event.Add(&listener, &Listener::Count);
  event.Add(&listener, &Listener::Count);
  event.Raise(1);
  event.Remove(&listener, &Listener::Other);
  event.Remove(&bystander, &Listener::Count);
  event.Remove(&listener, &Listener::Count);
  event.Raise(10);
  // 2 from the first raise and 10 from the second: the two removals that match no handler do
  // nothing, and the third takes out one of the pair.
  EXPECT_EQ(listener.total, 12);
}

TEST_F(EventTest, ARaiseCallsThoseWhoWereThereWhenItBeganUnlessTheirOwnerIsGone) {
  auto event = std::make_unique<Event<>>();
  auto mortal = std::make_unique<Listener>();
  std::string calls;
  Subscription removed{};
  // This handler runs first and destroys the event itself, so the raise has to go on without it.
  // The removed handler is still called, the added one is not, and the one owned by mortal is
  // skipped.
  event->Add(this, [&] {
    event->Remove(removed);
    event->Add(this, [&] { calls += "added "; });
    mortal.reset();
    event.reset();
  });
  removed = event->Add(this, [&] { calls += "removed "; });
  event->Add(mortal.get(), [&] { calls += "destroyed "; });
  event->Raise();
  EXPECT_EQ(calls, "removed ");
}

TEST_F(EventTest, AnErrorInOneListenerIsReportedAndTheNextIsCalled) {
  Event<int> event;
  Listener listener;
  event.Add(&Scene::Create("Jar"), [](int) { Ref<SceneObject>()->SetActive(true); });
  event.AddOnce(&listener, &Listener::Count);
  event.Raise(1);
  EXPECT_EQ(listener.total, 1);
  // The handler added for one call is gone, and the one that failed stays.
  EXPECT_EQ(event.ListenerCount(), 1);
  EXPECT_EQ(Errors::Count(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Jar: an empty Ref<gc::SceneObject>")));
}

TEST_F(EventTest, AGateRunsEachActionOnceWheneverItIsHandedIn) {
  Gate gate;
  std::string calls;
  gate.WhenOpen({this, [&] { calls += "early "; }});
  EXPECT_EQ(calls, "");
  gate.Open();
  gate.Open();
  gate.WhenOpen({this, [&] { calls += "late "; }});
  EXPECT_EQ(calls, "early late ");
}

TEST_F(EventTest, ProcessStateStartsAfreshWithEachApplication) {
  static StaticEvent<> event;
  static Global<int> number{[] { return 7; }};
  // The statics outlive each launch, so without a reset the second pass would find one listener
  // and the number 8.
  for (int launch = 0; launch < 3; ++launch) {
    EXPECT_EQ(event.ListenerCount(), 0);
    EXPECT_EQ(*number, 7);
    event.Add([] {});
    *number = 8;
    Relaunch();
  }
}

TEST_F(EventTest, WorkFromAnotherThreadRunsOnTheMainOneInTheNextFrame) {
  std::thread::id ranOn;
  std::jthread([&] { Dispatcher::Enqueue([&] { ranOn = std::this_thread::get_id(); }); }).join();
  // The thread has ended by now, so an action run there would already have left its id.
  EXPECT_EQ(ranOn, std::thread::id());
  Tick();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace gc
