#include "engine/render/camera.h"
#include "game/input/input_controller.h"
#include "game/models/enumerations.h"
#include "game/models/player_data.h"
#include "minigames/bong_hit/bong_lit_trigger_behaviour.h"
#include "minigames/bong_hit/grind_the_weed_job.h"
#include "minigames/bong_hit/light_the_fire_job.h"
#include "support/game_test.h"

namespace gc {
namespace {

constexpr Vec2 kAnywhere{540, 700};

class BongHitTest : public GameTest {
 public:
  static SceneObject& Part(std::string_view name) { return *Level()->Object().Find(name); }
  static LiquidVolume& Water() { return *Part("Water").Get<LiquidVolume>(); }

  /// Runs until the job takes touches.
  template <class Job>
  Ref<Job> Reach() {
    EXPECT_TRUE(RunUntil([] { return CurrentJob<Job>() && InputController::Instance()->IsEnabled(); }));
    return CurrentJob<Job>();
  }

  /// Fills and grinds, and returns the pieces in the bowl.
  std::vector<Ref<GrindedWeedBehaviour>> Prepare() {
    finger.Press(kAnywhere);
    const auto grinding = Reach<GrindTheWeedJob>();
    for (int stroke = 0; stroke < 40 && !grinding->IsCompleted(); ++stroke)
      finger.MoveTo(kAnywhere + Vec2(stroke % 2 == 0 ? 200 : -200, 0));
    finger.Release();
    Reach<LightTheFireJob>();
    return grinding->GrindedPieces;
  }

  /// Under the hint's hand, from where the flame reaches the bowl.
  static Vec2 LightingSpot() {
    const Vec3 hand = CurrentJob<LightTheFireJob>()->GetTutorialData()->TutorialSpritePositions.front();
    return Camera::Main()->WorldToScreenPoint(hand);
  }
};

TEST_F(BongHitTest, PouringPausesWhenTheFingerLiftsOrTheInputGoesOff) {
  Play(12);
  const std::function<void()> interruptions[] = {[&] { finger.Release(); },
                                                 [] { InputController::Instance()->ToggleInput(false); }};
  for (const auto& interrupt : interruptions) {
    const float before = Water().Level();
    finger.Press(kAnywhere);
    Run(1.5);
    interrupt();
    const float poured = Water().Level();
    Run(0.6);
    EXPECT_GT(poured, before);
    EXPECT_EQ(Water().Level(), poured);
    EXPECT_THAT(Part("Pitcher").Position(), IsNear(Part("PitcherRest").Position()));
  }
}

TEST_F(BongHitTest, OnlyABurningFlameLightsTheBowlAndItsTouchesAddUp) {
  Play(12);
  const auto pieces = Prepare();
  const auto job = CurrentJob();
  int lightings = 0;
  BongLitTriggerBehaviour::LitUp.Add(this, [&] { ++lightings; });

  finger.Hold(LightingSpot(), 1.4);
  Run(0.1);
  platform->haptics.feedback.clear();
  Run(3);  // The lighter stays at the bowl, unlit.
  EXPECT_EQ(lightings, 0);
  EXPECT_THAT(platform->haptics.feedback, testing::IsEmpty());

  finger.Press(LightingSpot());
  ASSERT_TRUE(RunUntil([&] { return lightings > 0; }, 1));
  Run(2.9);
  EXPECT_EQ(lightings, 1);
  EXPECT_GT(Water().Turbulence2(), 0);
  EXPECT_EQ(pieces.back()->SharedMaterial()->GetColor("_EmissionColor"), Color(1, 0, 0, 1));
  EXPECT_FALSE(job->IsCompleted());
  Run(0.2);
  EXPECT_TRUE(job->IsCompleted());
}

TEST_F(BongHitTest, TheJobsWorkOnThePremiumBongAndItsOffsets) {
  WriteContent("Bong/SkullBong.yaml", R"(
template: Bong/Bong
BongBehaviour: {offsetTopPoint: [0, 0.1, 0], offsetPipePoint: [0, 0, -0.2]}
overrides: {Bowl: {position: [0.4, 0.565, -0.2]}}
)");
  PlayerData::UnlockPremiumTool(static_cast<int>(PremiumToolID::SkullBong));
  Play(12);
  const auto pieces = Prepare();

  const Vec3 bowl = Part("SkullBong/Bowl").Position();
  EXPECT_FALSE(Level()->Object().Find("Bong"));
  EXPECT_NEAR(Part("PieceSpawn").Position().z, bowl.z, 1e-3);
  EXPECT_NEAR(Part("BudHolder").Position().z, bowl.z, 1e-3);
  ASSERT_FALSE(pieces.empty());
  for (const auto& piece : pieces) EXPECT_LT(Distance(piece->Object().Position(), bowl), 0.06f);
}

}  // namespace
}  // namespace gc
