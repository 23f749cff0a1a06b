/*
 * Plays the steps from taking the bud out of its jar to rolling the joint. Some just wait for the
 * job to complete, while others repeat a gesture until it succeeds, since a script is called again
 * while its job is foremost.
 */
#include "engine/core/screen.h"
#include "minigames/roll_a_joint/grind_the_bud_job_behaviour.h"
#include "minigames/roll_a_joint/put_the_tip_job_behaviour.h"
#include "minigames/roll_a_joint/roll_joint_job_behaviour.h"
#include "minigames/roll_a_joint/spill_grinded_weed_job_behaviour.h"
#include "minigames/roll_a_joint/take_bud_from_jar_job_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {

GC_SCRIPT(TakeBudFromJarJobBehaviour, job) {
  player.Wait(1.7f);
  player.Snap();
  player.WaitUntil([&] { return job.IsCompleted(); });
}

GC_SCRIPT(GrindTheBudJobBehaviour, job) {
  constexpr Vec2 kSwing{250, 0};
  player.WaitForTurn();
  player.Press(Player::FreeSpot());
  // Completion is checked after a full swing to both sides; a change of subject ends the loop
  // sooner, from inside MoveTo.
  while (!job.IsCompleted()) {
    player.MoveTo(Player::FreeSpot() + kSwing);
    player.MoveTo(Player::FreeSpot() - kSwing);
  }
}

GC_SCRIPT(SpillGrindedWeedJobBehaviour, job) {
  // On a later call the tap has already been made, and just the wait below is left to do.
  if (!job.HasBeenTapped()) {
    player.WaitForTurn();
    player.Wait(1);
    player.Tap(Look(job, "SpillHint"));
    player.Wait(1.3f);
    player.Snap();
  }
  // After 5 seconds the wait gives up and the script returns, to be called again if the job is
  // still on.
  player.WaitUntil([&] { return job.IsCompleted(); }, 5);
}

GC_SCRIPT(PutTheTipJobBehaviour, job) {
  player.WaitForTurn();
  player.Wait(0.5f);  // For a tip that is on its way back.
  player.Drag(Look(job, "Tip"), job.HighlightObject(), Player::kCarefulSpeed);
}

GC_SCRIPT(RollJointJobBehaviour, job) {
  constexpr Vec2 kStart{Screen::kWidth * 0.8f, 350};
  constexpr Vec2 kStroke{0, 1320};
  // A finished job gets no second stroke, just the short wait at the end.
  if (!job.IsFinished) {
    player.WaitForTurn();
    player.Press(kStart);
    // The first 15 percent, 198 pixels from y 350 to 548, goes slowly so that the picture shows
    // the roll under way. The rest runs on to y 1670.
    player.MoveTo(kStart + kStroke * 0.15f, Player::kCarefulSpeed);
    player.Snap();
    player.MoveTo(kStart + kStroke);
    player.Release();
    player.Wait(1.7f);
    player.Snap();
  }
  player.Wait(Player::kReaction);
}

}  // namespace gc::playtest
