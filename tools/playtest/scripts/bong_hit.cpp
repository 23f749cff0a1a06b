/*
 * Plays the water, grinding and lighting jobs, mostly with one long press each. The first two
 * scripts leave the finger down, and it is lifted once the next subject has shown.
 */
#include "minigames/bong_hit/fill_with_water_job.h"
#include "minigames/bong_hit/grind_the_weed_job.h"
#include "minigames/bong_hit/light_the_fire_job.h"
#include "playtest/script.h"

namespace gc::playtest {

GC_SCRIPT(FillWithWaterJob, job) {
  const Ref<LiquidVolume> water = Look(job, "Water").Get<LiquidVolume>();
  player.WaitForTurn();
  player.Press(Player::FreeSpot());
  player.WaitUntil([&] { return water->Level() > 0.45f; });
  player.Snap();
  player.WaitUntil([&] { return job.IsCompleted(); });
}

GC_SCRIPT(GrindTheWeedJob, job) {
  constexpr Vec2 kStroke{220, 0};
  player.WaitForTurn();
  player.Press(Player::FreeSpot());
  // Has no exit of its own: the loop ends when a call to the player throws because the subject has
  // changed.
  for (int stroke = 1;; ++stroke) {
    // Odd strokes go left and even ones right, so after the first, each covers 440 pixels.
    player.MoveTo(Player::FreeSpot() + (stroke % 2 == 0 ? kStroke : -kStroke));
    if (stroke == 6) player.Snap();
  }
}

GC_SCRIPT(LightTheFireJob, job) {
  const Ref<ParticleSystem> smoke = Look(job, "BowlSmoke").Get<ParticleSystem>();
  const std::optional<TutorialData> hint = job.GetTutorialData();
  // Checked before front() is called below, which must not be used on an empty list.
  if (!hint || hint->TutorialSpritePositions.empty()) throw Stall("the lighting has no hint to follow");
  player.WaitForTurn();
  player.Press(Look(job, "Lighter"));
  player.Follow(hint->TutorialSpritePositions.front(), [&] { return smoke->IsPlaying(); });
  player.Snap();
  player.Release();
  player.Wait(1.5f);
  player.Snap();
  player.WaitUntil([&] { return job.IsCompleted(); });
}

}  // namespace gc::playtest
