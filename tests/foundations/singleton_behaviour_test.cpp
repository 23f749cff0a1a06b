/*
 * Checks the one-instance rule of scene singletons: when the instance wakes, which of two survives
 * and what a read gives when there is none.
 */
#include "foundations/singleton_behaviour.h"

#include "support/engine_test.h"

namespace gc {
namespace {

struct Till : SingletonBehaviour<Till> {
  void OnAwake() override { ++wakes; }
  int wakes = 0;
};
GC_COMPONENT(Till);

struct Cashier : Component {
  // Seeing one wake already during creation, and still one after the tick, shows that the first
  // read wakes the instance and that it is not woken again.
  void OnCreate() override { wakesSeen = Till::Instance()->wakes; }
  int wakesSeen = 0;
};
GC_COMPONENT(Cashier);

using Singleton = EngineTest;

TEST_F(Singleton, WakesOnceOnFirstUseAndDestroysASecond) {
  SceneObject& shop = Spawn("{Cashier: {}, children: [{name: First, Till: {}}, {name: Second, Till: {}}]}");
  Tick();
  EXPECT_EQ(shop.Get<Cashier>()->wakesSeen, 1);
  EXPECT_EQ(Till::Instance()->wakes, 1);
  EXPECT_EQ(Till::Instance()->Object().Name(), "First");
  EXPECT_EQ(shop.ChildCount(), 1);
}

TEST_F(Singleton, ASuccessorTakesOverFromADoomedInstance) {
  // The first Till is already doomed when the next one appears, so the newcomer must not be
  // destroyed as a duplicate.
  Spawn("Till:").Destroy();
  const Ref<Till> next = Spawn("Till:").Get<Till>();
  Tick();
  EXPECT_EQ(next->wakes, 1);
  EXPECT_EQ(Till::Instance(), next);
}

TEST_F(Singleton, EveryReadOfAMissingOneIsLogged) {
  EXPECT_FALSE(Till::Instance());
  EXPECT_FALSE(Till::Instance());
  const auto line = testing::EndsWith("Till is needed in the scene, but there is none.");
  // Two reads give two lines; the message is not held back after the first.
  EXPECT_THAT(Logged(LogChannel::Error), testing::ElementsAre(line, line));
}

}  // namespace
}  // namespace gc
