/*
 * Checks the physics steps, the different clocks and the seeded random draws by running the
 * application for set times.
 */
#include "engine/core/clock.h"

#include <set>

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, ASecondHasFiftyPhysicsStepsAtAnyFrameRate) {
  int steps = 0;
  Frame::On(FramePhase::Simulation).Add(this, [&] { steps += Clock::Delta() == Clock::kPhysicsStep; });
  // At 20 frames per second a frame holds 2.5 steps and at 144 about a third of one, so the
  // remainder has to carry over.
  for (const int rate : {20, 30, 50, 60, 144}) {
    steps = 0;
    SetFrameRate(rate);
    Run(1);
    EXPECT_EQ(steps, 50) << rate;
  }
}

TEST_F(ClockTest, StallsPausesAndTheTimeScaleHoldBackOnlyScaledTime) {
  const UtcTime launch = Clock::UtcNow();
  Stopwatch watch;
  watch.Start();
  App().Tick(5);
  App().SetPaused(true);
  App().Tick(60);
  App().SetPaused(false);
  watch.Stop();
  Clock::SetTimeScale(0.5f);
  Run(1);

  // This is 0.1 + 0.5: the stall of 5 s counts as 0.1 s, the pause as nothing and the last second
  // as half. Real time takes 5 + 60 + 1, and the watch was stopped before the last second.
  EXPECT_NEAR(Clock::Time(), 0.6, 1e-6);
  EXPECT_NEAR(Clock::RealTime(), 66, 1e-6);
  EXPECT_NEAR(watch.Seconds(), 65, 1e-6);
  EXPECT_EQ(Clock::UtcNow() - launch, std::chrono::seconds(66));
}

TEST_F(ClockTest, ASeedGivesTheSameDrawsAndAWholeRangeLeavesOutItsEnd) {
  const float first = Random::Value();
  Relaunch();
  EXPECT_EQ(Random::Value(), first);

  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-2, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace gc
