/*
 * Checks that an animated number glides to its newest target.
 */
#include "foundations/number_animator.h"

#include "support/engine_test.h"

namespace gc {
namespace {

using Counter = EngineTest;

TEST_F(Counter, GlidesToItsLastTargetAndMayGoMidway) {
  auto animator = std::make_unique<NumberAnimator>();
  animator->InitializeValue(100);
  animator->UpdateValue(200, 0.5f);
  Run(0.25);
  // Half the time covers three quarters of the way, 100 + 0.75 * 100, so the glide slows towards
  // its end.
  EXPECT_NEAR(animator->CurrentValue(), 175, 5);

  animator->UpdateValue(50, 0.5f);
  Run(0.6);
  EXPECT_EQ(animator->CurrentValue(), 50);

  animator->UpdateValue(0, 0.5f);
  animator.reset();
  // Time runs on without the animator, so an update still bound to it would touch freed memory.
  Run(0.6);
}

}  // namespace
}  // namespace gc
