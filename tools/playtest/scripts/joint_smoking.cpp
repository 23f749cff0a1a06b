/*
 * Plays the whole smoking job in one pass, taking pictures of the figure's states on the way.
 */
#include "minigames/joint_smoking/joint_smoking_job.h"
#include "playtest/script.h"

namespace gc::playtest {

// One measured draw and its cloud; then greed, through the dizzy spell to the dance.
GC_SCRIPT(JointSmokingJob, job) {
  const Smoker& smoker = *Look(job, "Smoker").Get<Smoker>();
  const Ref<Animator> figure = Look(job, "Figure").Get<Animator>();
  const auto snapDuring = [&](std::string_view state) {
    // Gives up after 3 seconds if the state doesn't come, which costs the picture but not the rest
    // of the script.
    if (!player.WaitUntil([&] { return figure->CurrentState() == state; }, 3)) return;
    player.Wait(0.6f);
    player.Snap();
  };

  player.WaitForTurn();
  // The second condition ends the hold when the smoke runs low before the high has reached its
  // mark.
  player.HoldUntil(Player::FreeSpot(),
                   [&] { return smoker.HighProgress > 0.65f || smoker.RemainingSmokeProgress < 0.1f; });
  player.Wait(0.6f);
  player.Snap();

  // Not released in this script, so the draw goes on through both spells.
  player.Press(Player::FreeSpot());
  snapDuring("Dizzy");
  player.WaitUntil([&] { return smoker.RemainingSmokeProgress < 0.1f; });
  snapDuring("Dance");
  player.WaitUntil([&] { return job.IsCompleted(); });
}

}  // namespace gc::playtest
