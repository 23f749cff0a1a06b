/*
 * Holds and releases a press in two growing levels, one that forgives an early release and one
 * that burns the plants for it. The outcome is read from which of the objects Grown, Burnt and
 * Frozen is active.
 */
#include "game/input/input_controller.h"
#include "minigames/growing/growing_job_behaviour.h"
#include "support/game_test.h"

namespace gc {
namespace {

constexpr int kForgivingLevel = 10;
constexpr int kStrictLevel = 15;
constexpr Vec2 kSpot{540, 1100};

class GrowingTest : public GameTest {
 protected:
  static SceneObject& Named(std::string_view name) { return *Level()->Object().Find(name); }
  static bool Shows(std::string_view name) { return Named(name).IsActive(); }
};

TEST_F(GrowingTest, EarlyReleasesAreForgivenAndTheSweepGoesOn) {
  Play(kForgivingLevel);
  for (int press = 0; press < 2; ++press) {  // Orange, then blue.
    // The sweep carries on from where it stopped: three holds of 1.3 seconds make 3.9, and only
    // the last ends in the grown zone. If each hold began anew, the third would end like the
    // first.
    finger.Hold(kSpot, 1.3);
    EXPECT_TRUE(Shows("Overlay/Hint"));
    EXPECT_FALSE(Shows("Grown") || Shows("Burnt") || Shows("Frozen"));
  }
  finger.Hold(kSpot, 1.3);
  EXPECT_TRUE(Shows("Grown"));
}

TEST_F(GrowingTest, AnEarlyReleaseBurnsThePlantsForGoodInTheStrictLevel) {
  Play(kStrictLevel);
  finger.Tap(kSpot);
  EXPECT_TRUE(Shows("Burnt"));

  const SceneObject& model = Named("First/Model");
  const Vec3 scale = model.LocalScale();
  finger.Hold(kSpot, 1);
  // Another press must not grow burnt plants, so the model gains neither children nor size.
  EXPECT_EQ(model.ChildCount(), 0);
  EXPECT_EQ(model.LocalScale(), scale);
}

TEST_F(GrowingTest, TheArrowWaitsWhileTheInputIsOffAndTheJobGoesOnAfterwards) {
  Play(kStrictLevel);
  const Ref<HeatProgressBar> gauge = Named("HeatGauge").Get<HeatProgressBar>();
  finger.Press(kSpot);
  Run(1);

  InputController::Instance()->ToggleInput(false);
  const float angle = gauge->Angle();
  Run(1);
  // The finger lifts while the input is off, which must not count as an early release in this
  // strict level.
  finger.Release();
  EXPECT_EQ(gauge->Angle(), angle);

  InputController::Instance()->ToggleInput(true);
  finger.Press(kSpot);
  Run(4);
  EXPECT_TRUE(Shows("Grown"));
}

}  // namespace
}  // namespace gc
