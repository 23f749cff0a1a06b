/*
 * Holds a press until the heat gauge reaches the area that wins, or the one that loses.
 */
#include "minigames/growing/growing_job_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {

GC_SCRIPT(GrowingJobBehaviour, job) {
  using Area = HeatProgressBar::Area;
  const Ref<HeatProgressBar> gauge = Look(job, "HeatGauge").Get<HeatProgressBar>();
  const Area goal = player.WantsToLose() ? Area::Blue : Area::Green;

  player.WaitForTurn();
  // The script is called again while the job is foremost, and a finished gauge must not be pressed
  // anew.
  if (!gauge->Finished) {
    // Comparing with >= also ends the hold when a frame jumps past the goal to an area later in
    // the enum.
    player.HoldUntil(Player::FreeSpot(), [&] {
      return gauge->Finished || (gauge->Angle() > 0 && HeatProgressBar::GetArea(-gauge->Angle()) >= goal);
    });
  }
  player.Wait(0.8f);
  player.Snap();
}

}  // namespace gc::playtest
