/*
 * Runs two screen effects, a crossfade and a confetti launch, and checks when their callbacks
 * fire. Each effect is reached through a static call that finds the one in the scene, and a new
 * request arriving midway decides what becomes of the earlier one.
 */
#include "support/engine_test.h"
#include "ui/screens/effects/confetti_behaviour.h"
#include "ui/screens/effects/crossfade_behaviour.h"

namespace gc {
namespace {

using ScreenEffectsTest = EngineTest;

TEST_F(ScreenEffectsTest, ACrossfadeThatIsOvertakenCompletesFirst) {
  constexpr char kCrossfade[] =
      "{CanvasImage: {color: teal}, CrossfadeBehaviour: {crossfadeIn: 1, crossfadeOut: 2}}";
  const SceneObject& object = Spawn(kCrossfade);
  // A second crossfade is discarded, and the first stays the instance used below.
  EXPECT_TRUE(Spawn(kCrossfade).IsDoomed());
  EXPECT_FALSE(object.IsActive());

  const Ref<CrossfadeBehaviour> crossfade = CrossfadeBehaviour::Instance();
  std::string calls;
  // The fade has to run on real time, so that it also works while the game stands still.
  Clock::SetTimeScale(0);
  crossfade->BeginTransition({this, [&] { calls += "covered "; }});
  crossfade->EndTransition({this, [&] { calls += "clear"; }});
  // Ending before the cover is complete finishes it at once, so its callback still comes, and
  // before the other.
  EXPECT_EQ(calls, "covered ");
  Run(1);
  // Halfway through the two seconds of crossfadeOut.
  EXPECT_NEAR(crossfade->Image()->Alpha(), 0.5f, 0.02f);
  Run(1.1);
  EXPECT_EQ(calls, "covered clear");
  EXPECT_FALSE(object.IsActive());
}

TEST_F(ScreenEffectsTest, ConfettiFiresItsBatchesInTurnAndANewLaunchReplacesTheOld) {
  EXPECT_FALSE(ConfettiBehaviour::SceneHasConfetti());
  SceneObject& confetti = Spawn("template: Screens/Confetti");
  const auto isPlaying = [&](const char* name) {
    return confetti.Find(name)->Get<ParticleSystem>()->IsPlaying();
  };

  std::string ended;
  ConfettiBehaviour::Launch({this, [&] { ended += "first"; }});
  EXPECT_TRUE(isPlaying("LowLeft"));
  EXPECT_FALSE(isPlaying("HighLeft"));
  EXPECT_TRUE(RunUntil([&] { return isPlaying("HighLeft"); }, 1));
  ConfettiBehaviour::Launch({this, [&] { ended += "second"; }});
  Run(3);
  // The replaced launch never reports its end.
  EXPECT_EQ(ended, "second");

  confetti.SetActive(false);
  EXPECT_FALSE(ConfettiBehaviour::SceneHasConfetti());
}

}  // namespace
}  // namespace gc
