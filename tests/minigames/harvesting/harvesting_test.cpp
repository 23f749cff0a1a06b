/*
 * Plays level 9, where scissors cut buds off a plant and the buds fall into a basket. Some tests
 * steer with the finger, while others place the scissors directly to reach a chosen bud. Buds()
 * searches only under the plant, so its size falls as buds are cut, and a list taken earlier still
 * refers to the cut ones.
 */
#include <vector>

#include "engine/render/camera.h"
#include "game/input/input_controller.h"
#include "game/models/player_data.h"
#include "game/rewards/premium_tool.h"
#include "minigames/harvesting/scissors_tool.h"
#include "minigames/harvesting/weed_on_plant_behaviour.h"
#include "support/game_test.h"

namespace gc {
namespace {

constexpr Vec2 kSpot{540, 1100};

class HarvestingTest : public GameTest {
 protected:
  void Start() {
    Play(9);
    Run(0.5);
  }
  static SceneObject& Named(std::string_view name) { return *Level()->Object().Find(name); }
  static SceneObject& Scissors() { return *Named("Tool").Get<ScissorsTool>()->ToolTransform; }
  static auto Buds() { return Named("Plant").GetAllInChildren<WeedOnPlantBehaviour>(); }
};

TEST_F(HarvestingTest, TheScissorsCutOnlyUnderTheFingerAndNotOnceTheInputIsOff) {
  Start();
  const std::size_t all = Buds().size();
  Run(3);
  EXPECT_EQ(Buds().size(), all);

  finger.Press(kSpot);
  Run(3);
  const std::size_t left = Buds().size();
  EXPECT_LT(left, all);

  InputController::Instance()->ToggleInput(false);
  // The sweep would cut more buds if the scissors still followed the finger or kept cutting.
  finger.MoveTo(kSpot + Vec2(-100, 500), 1);
  EXPECT_EQ(Buds().size(), left);
}

TEST_F(HarvestingTest, EveryBudCanBeCutAndLandsInTheBasket) {
  Start();
  // Taken before any cutting, because cut buds can no longer be found under the plant.
  const auto buds = Buds();
  const Vec3 basket = Named("Basket").Position();
  finger.Press(kSpot);
  finger.MoveTo(kSpot + Vec2(0, 400), 0.5);  // Turns the blades to the plant.
  for (int tries = 0; tries < 200 && !Buds().empty(); ++tries) {
    // Only the height follows the next bud; the scissors stay at the basket's x and keep their own
    // depth.
    Scissors().SetPosition({basket.x, Buds().front()->Object().Position().y, Scissors().Position().z});
    Run(0.3);
  }
  EXPECT_TRUE(CurrentJob()->IsCompleted());

  Run(2);
  for (const auto& bud : buds) {
    const Vec3 at = bud->Object().Position() - basket;
    // Measured from the basket's position, each bud must lie within 0.56 sideways and between 0
    // and 0.4 up.
    EXPECT_LT(Length(Vec2(at.x, at.z)), 0.56f);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, 0.4f);
  }
}

TEST_F(HarvestingTest, TheScissorsKeepTheirPaceAtAnyFrameRate) {
  std::vector<float> travels;
  for (const double framesPerSecond : {120.0, 60.0, 30.0, 20.0}) {
    // The rate is set before the level starts, and Relaunch at the end of the pass gives the next
    // rate a fresh game.
    SetFrameRate(framesPerSecond);
    Start();
    finger.Press(kSpot);
    const Vec3 from = Scissors().Position();
    finger.MoveTo(kSpot + Vec2(0, 600), 0.5);
    travels.push_back(Distance(Scissors().Position(), from));
    finger.Release();
    Relaunch();
  }
  for (const float travel : travels) EXPECT_NEAR(travel, travels.front(), 0.1f * travels.front());
  // Without this, scissors that did not move at any rate would pass the comparison above.
  EXPECT_GT(travels.front(), 0.15f);
}

// The camera looks down on the plant, so a bud behind its middle shows higher than the scissors' own height.
class ScissorsTest : public HarvestingTest, public testing::WithParamInterface<bool> {};

TEST_P(ScissorsTest, ABudIsCutWhereItShowsEvenBehindThePlant) {
  // The unlock comes before Start, since the level picks its scissors as it loads.
  if (GetParam()) PlayerData::UnlockPremiumTool(static_cast<int>(PremiumToolID::Scissor));
  Start();
  ASSERT_EQ(Scissors().Name(), GetParam() ? "GoldenScissors" : "Scissors");
  finger.Press(kSpot);
  const Vec3 plant = Named("Plant").Position();
  const Vec3 eye = Camera::Main()->Object().Position();
  Scissors().SetPosition({plant.x + 3, plant.y, Scissors().Position().z});  // Clear of the plant.
  Run(0.5);
  const float depth = Scissors().Position().z;
  int cut = 0;
  for (int tries = 0; tries < 100 && cut < 4; ++tries) {
    // A bud low on the plant's far side, but not behind the stem.
    const auto buds = Buds();
    const auto behind = std::ranges::find_if(buds, [&](const auto& bud) {
      const Vec3 at = bud->Object().Position() - plant;
      return at.y < 0.9f && at.z > 0.15f && std::abs(at.x) > 0.25f;
    });
    // No bud qualifies at the moment, so the search waits briefly and spends one of its tries.
    if (behind == buds.end()) {
      Run(0.1);
      continue;
    }
    const Vec3 bud = (*behind)->Object().Position();
    // This is the point at the scissors' depth on the line from the eye to the bud, so the blades
    // cover the bud on the screen. With the eye at z -4, the blades at 0 and the bud at 1, it lies
    // 4/5 of the way to the bud.
    const Vec3 sight = eye + (bud - eye) * ((depth - eye.z) / (bud.z - eye.z));
    Scissors().SetPosition(sight);
    Run(0.06);
    EXPECT_TRUE((*behind)->cut) << "a bud at " << (bud - plant).y;
    ++cut;
    // Moving clear again keeps the scissors from cutting other buds while the next one is chosen.
    Scissors().SetPosition({plant.x + 3, plant.y, depth});
    Run(0.06);
  }
  // Fails the test if too few buds ever qualified, which the checks in the loop would not notice.
  EXPECT_EQ(cut, 4);
}

INSTANTIATE_TEST_SUITE_P(PlainAndGolden, ScissorsTest, testing::Bool());

}  // namespace
}  // namespace gc
