/*
 * Plays the cake from pouring and mixing to the oven. Jobs that need no touch, or one long press,
 * share Watch, which takes a picture part of the way and waits for completion. Baking is the job
 * that can be lost here, by letting go late.
 */
#include "minigames/space_cake/baking_job_behaviour.h"
#include "minigames/space_cake/mixing_job_behaviour.h"
#include "minigames/space_cake/pour_chocolate_job_behaviour.h"
#include "minigames/space_cake/pour_mix_job_behaviour.h"
#include "minigames/space_cake/put_in_oven_job_behaviour.h"
#include "minigames/space_cake/put_out_oven_job_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

// Any press made before this call stays down throughout, as nothing here releases it.
void Watch(Player& player, const JobBehaviour& job, float secondsToPicture) {
  player.Wait(secondsToPicture);
  player.Snap();
  player.WaitUntil([&] { return job.IsCompleted(); });
}

}  // namespace

GC_SCRIPT(PourChocolateJobBehaviour, job) {
  player.WaitForTurn();
  player.Press(Player::FreeSpot());
  Watch(player, job, 1.6f);
}

GC_SCRIPT(MixingJobBehaviour, job) {
  constexpr float kRadius = 190;
  constexpr int kCorners = 10;
  const Aim middle = Look(job, "MixingHint");

  player.WaitForTurn();
  player.Press(middle);
  // Ten corners make a round, 36 degrees apart: corner 3 lies at 108 degrees, about 59 pixels to
  // the left and 181 up. The count runs on past 10, as the angle simply wraps.
  for (int corner = 0; !job.IsCompleted(); ++corner) {
    const float angle = 2 * kPi * static_cast<float>(corner) / kCorners;
    player.MoveTo(middle + Vec2(std::cos(angle), std::sin(angle)) * kRadius);
    // Corner 20 comes after two full rounds, when the mixing is well under way.
    if (corner == 2 * kCorners) player.Snap();
  }
}

GC_SCRIPT(PourMixJobBehaviour, job) {
  player.WaitForTurn();
  // Having the turn is not enough here; the job must also say that it is ready before the tap.
  player.WaitUntil([&] { return job.IsReady(); });
  player.Wait(Player::kReaction);
  player.Tap(Look(job, "PourMixHint"));
  player.Wait(1.6f);
  player.Snap();
}

GC_SCRIPT(PutInOvenJobBehaviour, job) { Watch(player, job, 4.4f); }

GC_SCRIPT(BakingJobBehaviour, job) {
  // Degrees clockwise from straight up: just inside the green, or the red.
  const float mark = player.WantsToLose() ? 80 : 8;
  const SceneObject& arrow = Look(job, "Arrow");

  player.WaitForTurn();
  // With x before y, atan2 gives 0 for straight up and 90 for pointing right. An arrow at 10
  // degrees ends the hold when playing to win, but not when the mark is 80.
  player.HoldUntil(Look(job, "BakingHint"),
                   [&] { return Degrees(std::atan2(arrow.Up().x, arrow.Up().y)) > mark; });
}

GC_SCRIPT(PutOutOvenJobBehaviour, job) { Watch(player, job, 4.8f); }

}  // namespace gc::playtest
