/*
 * Plays level 12 through its three stages: a held press pours water, swipes grind the weed, and a
 * drag brings the lighter to the bowl. Prepare takes a test through the first two, so that it can
 * begin at the lighting. Each stage needs a press of its own, so the helpers lift the finger
 * between jobs. The tests read the results from named parts of the level, from the hint's text and
 * from the LitUp event.
 */
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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
  static std::string Hint() {
    const Ref<SceneObject> text = Scene::FindObject("HintText");
    return text->IsActive() ? text->Get<Label>()->Text() : "";
  }

  /// Runs until the job takes touches.
  template <class Job>
  Ref<Job> Reach() {
    // A job becomes current before the input is on, so both are awaited; a press made earlier
    // would be lost on it.
    EXPECT_TRUE(RunUntil([] { return CurrentJob<Job>() && InputController::Instance()->IsEnabled(); }));
    return CurrentJob<Job>();
  }

  /// Fills and grinds, and returns the pieces in the bowl.
  std::vector<Ref<GrindedWeedBehaviour>> Prepare() {
    // The press is held until the next job has taken over, since lifting it pauses the pouring. It
    // must then be lifted, because a press carried over does not work the grinder.
    finger.Press(kAnywhere);
    EXPECT_TRUE(RunUntil([] { return bool(CurrentJob<GrindTheWeedJob>()); }));
    finger.Release();
    const auto grinding = Reach<GrindTheWeedJob>();
    Grind(*grinding);
    finger.Release();
    Reach<LightTheFireJob>();
    return grinding->GrindedPieces;
  }

  void Grind(const GrindTheWeedJob& grinding) {
    finger.Press(kAnywhere);
    // Strokes swing between x 740 and x 340. The limit of 40 ends the loop if the job never
    // completes, and the finger is left down for the caller to lift.
    for (int stroke = 0; stroke < 40 && !grinding.IsCompleted(); ++stroke)
      finger.MoveTo(kAnywhere + Vec2(stroke % 2 == 0 ? 200 : -200, 0));
  }

  /// Under the hint's hand, from where the flame reaches the bowl.
  static Vec2 LightingSpot() {
    const Vec3 hand = CurrentJob<LightTheFireJob>()->GetTutorialData()->TutorialSpritePositions.front();
    return Camera::Main()->WorldToScreenPoint(hand);
  }
};

TEST_F(BongHitTest, PouringPausesWhenTheFingerLiftsOrTheInputGoesOff) {
  Play(12);
  // The order matters: the input is not turned on again after the second interruption, so no
  // pouring could follow it.
  const std::function<void()> interruptions[] = {[&] { finger.Release(); },
                                                 [] { InputController::Instance()->ToggleInput(false); }};
  for (const auto& interrupt : interruptions) {
    const float before = Water().Level();
    finger.Press(kAnywhere);
    Run(1.5);
    interrupt();
    const float poured = Water().Level();
    // This gives the pitcher time to get back to its rest, and any water still running time to
    // show in the level.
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

  // This hold is too short to light the bowl, but its time must count: the next touch has only 1
  // second to light it, less than the 1.4 already spent here.
  finger.Hold(LightingSpot(), 1.4);
  Run(0.1);
  // Feedback from the hold itself is dropped, so that only what an unlit lighter causes is
  // checked.
  platform->haptics.feedback.clear();
  Run(3);  // The lighter stays at the bowl, unlit.
  EXPECT_EQ(lightings, 0);
  EXPECT_THAT(platform->haptics.feedback, testing::IsEmpty());

  finger.Press(LightingSpot());
  ASSERT_TRUE(RunUntil([&] { return lightings > 0; }, 1));
  // The job ends about 3 seconds after the lighting: not yet at 2.9, but by 3.1.
  Run(2.9);
  EXPECT_EQ(lightings, 1);
  EXPECT_GT(Water().Turbulence2(), 0);
  EXPECT_EQ(pieces.back()->SharedMaterial()->GetColor("_EmissionColor"), Color(1, 0, 0, 1));
  EXPECT_FALSE(job->IsCompleted());
  Run(0.2);
  EXPECT_TRUE(job->IsCompleted());

  finger.Release();
  EXPECT_FALSE(Part("Lighter/Flame").Get<ParticleSystem>()->IsPlaying());
}

// Pouring is a hold, and grinding a swipe that a player may not lift at the end.
TEST_F(BongHitTest, APressHeldOnFromTheJobBeforeNeitherWorksTheJobNorPutsItsHintAway) {
  Play(12);
  finger.Press(kAnywhere);
  ASSERT_TRUE(RunUntil([] { return Hint() == "Swipe To Grind"; }));
  const auto grinding = CurrentJob<GrindTheWeedJob>();
  // Six strokes with the old press would grind something if it counted, so both the hint and the
  // empty list of pieces are checked.
  for (int stroke = 0; stroke < 6; ++stroke) finger.MoveTo(kAnywhere + Vec2(stroke % 2 == 0 ? 200 : -200, 0));
  EXPECT_EQ(Hint(), "Swipe To Grind");
  EXPECT_THAT(grinding->GrindedPieces, testing::IsEmpty());

  finger.Release();
  Grind(*grinding);
  ASSERT_TRUE(grinding->IsCompleted());
  ASSERT_TRUE(RunUntil([] { return Hint() == "Drag to Light"; }));
  const Vec3 start = Part("LighterStart").Position();
  int lightings = 0;
  BongLitTriggerBehaviour::LitUp.Add(this, [&] { ++lightings; });
  // The finger goes to the lighting spot without a new press, so the lighter must stay at its
  // start.
  finger.MoveTo(LightingSpot());
  Run(3);
  EXPECT_EQ(Hint(), "Drag to Light");
  EXPECT_THAT(Part("Lighter").Position(), IsNear(start));
  EXPECT_EQ(lightings, 0);

  finger.Release();
  finger.Press(LightingSpot());
  // Ten pixels of movement in a fresh press are enough to put the hint away.
  finger.MoveTo(LightingSpot() + Vec2(0, 10));
  EXPECT_EQ(Hint(), "");
  EXPECT_TRUE(RunUntil([&] { return lightings > 0; }, 3));
}

TEST_F(BongHitTest, TheLighterSitsUnderTheFingerAndItsFlameAboveIt) {
  Play(12);
  Prepare();
  // A spot away from the bowl, 150 pixels to the right and 100 below, shows that the lighter
  // follows the finger and not the target.
  const Vec2 spot = LightingSpot() + Vec2(150, -100);
  finger.Press(spot);
  Run(1);

  const Bounds body = Part("Lighter/Body").Get<MeshRenderer>()->WorldBounds();
  // The box's min and max corners serve as the lower left and upper right of the body on the
  // screen.
  const Vec2 corners[] = {Camera::Main()->WorldToScreenPoint(body.min),
                          Camera::Main()->WorldToScreenPoint(body.max)};
  const Vec2 flame = PixelOf(Part("Lighter/Flame"));
  EXPECT_THAT(spot.x, testing::AllOf(testing::Gt(corners[0].x), testing::Lt(corners[1].x)));
  EXPECT_THAT(spot.y, testing::AllOf(testing::Gt(corners[0].y), testing::Lt(corners[1].y)));
  EXPECT_GT(flame.y - spot.y, 200);
  // The flame may lean sideways by less than half its height over the finger: under 125 pixels
  // when it is 250 above.
  EXPECT_LT(std::abs(flame.x - spot.x), 0.5f * (flame.y - spot.y));
}

TEST_F(BongHitTest, TheJobsWorkOnThePremiumBongAndItsOffsets) {
  // The pipe offset and the moved bowl share the z of -0.2, so a job that ignored the offset would
  // work beside the bowl. The content and the unlock must both be in place before Play builds the
  // level.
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
  // Pieces that had dropped at the plain bong's bowl would lie too far from this one.
  for (const auto& piece : pieces) EXPECT_LT(Distance(piece->Object().Position(), bowl), 0.06f);
}

}  // namespace
}  // namespace gc
