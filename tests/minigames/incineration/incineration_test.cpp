/*
 * Plays level 14, where items ride a belt and a tap throws one into the fire, and checks the
 * throw's curve on its own. Items are found as children of SpawnPoint, so their local z is the
 * distance ridden and a Ref that turns false means the item is gone.
 */
#include "engine/canvas/label.h"
#include "minigames/incineration/pick_object_job_behaviour.h"
#include "support/game_test.h"

namespace gc {
namespace {

class IncinerationTest : public GameTest {
 protected:
  /// Waits until the oldest item has ridden that far from where it appeared.
  Ref<BurnableItemBehaviour> ItemAt(float distance) {
    const Ref<SceneObject> spawnPoint = Level()->Object().Find("SpawnPoint");
    Ref<BurnableItemBehaviour> item;
    EXPECT_TRUE(RunUntil([&] {
      // The search runs anew on each pass, because the first item may not have appeared yet.
      item = spawnPoint->GetInChildren<BurnableItemBehaviour>();
      return item && item->Object().LocalPosition().z > distance;
    }));
    return item;
  }

  static std::string Score() { return Level()->Object().Find("Board/Text")->Get<Label>()->Text(); }
};

TEST(ThrowCurveTest, HasAsManyPointsAsAskedAndStopsAStepShort) {
  for (const int count : {4, 10, 25}) {
    const auto points =
        PickObjectJobBehaviour::CalculateQuadraticBezierCurve(count, {0, 0, 0}, {0.5f, 2, 0}, {1, 0, 0});
    ASSERT_EQ(std::ssize(points), count);
    // With these control points x equals the curve's parameter, which runs in steps of 1/count
    // from 0. Four points thus end at 0.75, not at 1.
    EXPECT_NEAR(points.back().x, 1 - 1.0 / count, 1e-5);
  }
}

TEST_F(IncinerationTest, EveryThrowBurnsAndOnlyBrokenThingsCount) {
  int burns = 0;
  BurnableItemBehaviour::ItemBurned.Add(this, [&](bool) { ++burns; });
  Play(14);
  for (int i = 0; i < 16; ++i) {
    // Throws alternate between a near and a far spot on the belt, so that both must reach the
    // fire.
    const auto item = ItemAt(i % 2 == 0 ? 1.5f : 3.9f);
    // Three broken items and thirteen healthy ones give sixteen burns but a score of 3.
    item->Type = i < 3 ? BurnableItemType::Broken : BurnableItemType::Healthy;
    finger.Tap(PixelOf(item->Object()));
    ASSERT_TRUE(RunUntil([&] { return !item; }));
    ASSERT_EQ(burns, i + 1);
  }
  EXPECT_EQ(Score(), "3/10");
}

TEST_F(IncinerationTest, WhatIsLeftAloneVanishesAtTheEndOfTheBelt) {
  Play(14);
  const Ref<BurnableItemBehaviour> first = ItemAt(0.5f);
  ASSERT_TRUE(first);
  Run(60);
  EXPECT_FALSE(first);
  const int onTheBelt = Level()->Object().Find("SpawnPoint")->ChildCount();
  EXPECT_GT(onTheBelt, 0);
  // The upper bound shows that items do not pile up over a minute.
  EXPECT_LE(onTheBelt, 6);
  EXPECT_EQ(Score(), "0/10");
}

}  // namespace
}  // namespace gc
