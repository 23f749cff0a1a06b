/*
 * Steps a material animator by hand and records the progress and completions it reports, to show
 * that it moves on Animate alone until automatic completion takes over.
 */
#include "minigames/props/manual_animator.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace gc {
namespace {

class ManualAnimatorTest : public EngineTest {
 protected:
  ManualAnimatorTest() {
    // One frame lasts 1/16 second, a quarter of the 0.25 second duration, so each step adds
    // exactly 0.25.
    SetFrameRate(16);
    Tick();
    animator.Animator = Material::Create();
    animator.AnimationDuration = 0.25f;
    animator.Animated.Add(this, [this](float progress) { steps.push_back(progress); });
    animator.Completed.Add(this, [this] { ++completions; });
  }

  void Step(int times) {
    for (int i = 0; i < times; ++i) animator.Animate(holder);
  }

  const Component& holder = *Spawn("MeshRenderer: {model: {box: 1}}").Get<MeshRenderer>();
  ManualMaterialAnimator animator;
  std::vector<float> steps;
  int completions = 0;
};

TEST_F(ManualAnimatorTest, MovesOnlyWhenSteppedAndStartsOverAfterAReset) {
  Step(2);
  Run(1);
  EXPECT_EQ(animator.Animator->GetFloat("_Timeposition"), 0.5f);
  Step(3);
  // Steps four and five both report 1, and each counts as a completion.
  EXPECT_EQ(completions, 2);

  animator.Reset();
  EXPECT_EQ(animator.Animator->GetFloat("_Timeposition"), 0);
  Step(1);
  EXPECT_THAT(steps, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1, 1, 0.25f));
}

TEST_F(ManualAnimatorTest, FinishesByItselfFromTheThresholdButOnlyOnce) {
  animator.AutoComplete = true;
  animator.AutoCompleteThreshold = 0.75f;
  Step(3);
  EXPECT_EQ(completions, 0);
  // Three steps reach the threshold of 0.75, and the rest then runs with the frames, without
  // further calls.
  Run(0.4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(steps.back(), 1);

  animator.Reset();
  Step(3);
  Run(1);
  // Reset does not rearm the automatic finish.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace gc
