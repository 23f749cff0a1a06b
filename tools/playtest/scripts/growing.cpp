#include "minigames/growing/growing_job_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {

GC_SCRIPT(GrowingJobBehaviour, job) {
  using Area = HeatProgressBar::Area;
  const Ref<HeatProgressBar> gauge = Look(job, "HeatGauge").Get<HeatProgressBar>();
  const Area goal = player.WantsToLose() ? Area::Blue : Area::Green;

  player.WaitForTurn();
  const float angleBefore = gauge->Angle();
  while (!gauge->Finished) {
    // A press that begins on a button, such as the floating key's, does not heat: let go and press again.
    player.Press(Player::FreeSpot());
    if (!player.WaitUntil([&] { return gauge->Finished || gauge->Angle() != angleBefore; }, 1)) {
      player.Release();
      player.Wait(Player::kReaction);
      continue;
    }
    player.WaitUntil([&] {
      return gauge->Finished || (gauge->Angle() > 0 && HeatProgressBar::GetArea(-gauge->Angle()) >= goal);
    });
    player.Wait(Player::kReaction);
    player.Release();
    break;
  }
  player.Wait(0.8f);
  player.Snap();
}

}  // namespace gc::playtest
