/*
 * Checks weighted picks, the pool of integers, shuffling and draws from lists. Where chance would
 * blur a result, the tests use a fixed draw, a single possible outcome or a comparison that
 * ignores order; the shuffle is judged by counting.
 */
#include "foundations/extensions/list_extensions.h"
#include "foundations/random_int_distribute.h"
#include "foundations/weighted_random_helper.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using namespace ListExtensions;
using testing::UnorderedElementsAre;
using RandomChoice = EngineTest;

TEST_F(RandomChoice, ADrawFallsOnItsShareAndNeverOnAWeightlessItem) {
  using WeightedRandomHelper::IndexForDraw;
  const std::vector<float> weights = {0, 1, 1, 0, 2, 0};
  // The weights add up to 4. A draw of 0.24 reaches 0.96 and stays in item 1, 0.25 reaches exactly
  // 1 and passes on to item 2, and 1.0 must stop at item 4 instead of running on to the weightless
  // last one.
  for (const auto& [draw, index] : {std::pair(0.0f, 1), {0.24f, 1}, {0.25f, 2}, {0.5f, 4}, {1.0f, 4}}) {
    EXPECT_EQ(IndexForDraw(weights, draw), index) << draw;
  }
  EXPECT_THAT([] { IndexForDraw({}, 0); }, FailsWith("could NOT be picked"));
  EXPECT_THAT([] { IndexForDraw(std::vector{0.0f, 0.0f}, 0); }, FailsWith("could NOT be picked"));

  struct Prize : IWeighted {
    explicit Prize(float given) : weight(given) {}
    float Weight() const override { return weight; }
    float weight;
  };
  EXPECT_EQ(WeightedRandomHelper::GetRandom(std::vector{Prize(0), Prize(5)}).weight, 5);
}

TEST_F(RandomChoice, ThePoolGivesEachNumberOnceACycle) {
  const auto pool = Spawn("RandomIntDistribute: {intRange: 3}").Get<RandomIntDistribute>();
  for (int cycle = 0; cycle < 4; ++cycle) {
    const std::vector drawn{pool->GiveRandomIntFromPool(), pool->GiveRandomIntFromPool(),
                            pool->GiveRandomIntFromPool()};
    EXPECT_THAT(drawn, UnorderedElementsAre(0, 1, 2));
  }
}

TEST_F(RandomChoice, ShufflingReachesEveryOrderAlike) {
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 6000; ++i) {
    std::vector list{1, 2, 3};
    Shuffle(list);
    ++counts[list];
  }
  ASSERT_EQ(counts.size(), 6U);
  // An even shuffle gives each order about 1000 times with a standard deviation of about 29, so
  // the margin of 90 is roughly three deviations.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 90);
}

TEST_F(RandomChoice, DrawsFromListsKeepToTheirBoundsOrFail) {
  const std::vector list{1, 2, 3, 4};
  const auto isOdd = [](int number) { return number % 2 == 1; };
  // The upper bound is exclusive: indices 1 to 3 hold 2, 3 and 4, of which 3 alone is odd. With
  // the bounds 1 and 2 further down just the number 2 is left, and the draw has to fail.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GetRandomElement(list, 1, 4, isOdd), 3);
  EXPECT_THAT(GetRandomElements(list, 9), UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_EQ(GetIndexedRandomElements(list, 4).back().first, 0);

  EXPECT_THROW(GetRandomElement(std::vector<int>()), EngineError);
  EXPECT_THROW(GetRandomElement(list, 1, 2, isOdd), EngineError);
}

}  // namespace
}  // namespace gc
