/*
 * Pins down the conventions of the maths helpers: axes, the order of rotations, rounding and
 * curves.
 */
#include "engine/math/curve.h"
#include "support/engine_test.h"

namespace gc {
namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyAboutZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp));
  // Z turns right to up, X turns up to forward and Y turns forward to right; the reverse order
  // would end at -kRight.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(LookRotation({1, -1, 0}), IsNear(Euler(45, 90, 0)));
  EXPECT_THAT(LookRotation(-kUp), IsNear(Euler(90, 0, 0)));
  EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
}

TEST(MathTest, EulerAnglesReadBackWithinOneTurn) {
  // x reads back as a pitch of at most 90 degrees up or down, so 120 becomes 60 with y and z
  // turned by 180. At x = 90 the other two act about one axis, and 50 - 20 = 30 goes to y.
  const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                         {{-10, 0, -90}, {350, 0, 270}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{120, 0, 0}, {60, 180, 180}},
                                         {{90, 50, 20}, {90, 30, 0}}};
  for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(Euler(given)), IsNear(read, 0.01f));
}

TEST(MathTest, RoundingTakesHalvesToTheEvenNeighbourAndStopsAtTheEnds) {
  EXPECT_EQ(RoundToInt(262.5f), 262);
  EXPECT_EQ(RoundToInt(263.5f), 264);
  EXPECT_EQ(RoundToInt(1e20f), INT32_MAX);
  EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(MathTest, ASmoothCurveMeetsItsKeysAndNeverOvershootsThem) {
  const Curve curve({{0, 0}, {0.1f, 0.9f}, {0.8f, 1}, {1, 0}});
  for (const Vec2& key : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.x), key.y);
  // Runs from -0.1 to 1.1, so places beyond both end keys are checked too.
  for (int i = -10; i <= 110; ++i) {
    EXPECT_THAT(curve.Evaluate(static_cast<float>(i) / 100), testing::AllOf(testing::Ge(0), testing::Le(1)));
  }
}

}  // namespace
}  // namespace gc
