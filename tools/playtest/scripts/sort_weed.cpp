/*
 * Opens the container, sorts the buds by type with a vacuum pipe, and watches the lid close. Each
 * call of the sorting script takes one step, chosen from the state it finds: fetch a bud of the
 * current type, else empty the pipe, else switch type. The finger stays down between fetches, so
 * Steer presses only when it is up.
 */
#include "minigames/sort_weed/lid_jobs.h"
#include "minigames/sort_weed/sort_container_job_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

using Bud = VacuumableItemBehaviour;

/// Drags the pipe until it is straight over a spot, wherever on the screen the finger holds it.
void Steer(Player& player, const SceneObject& pipe, const SceneObject& spot,
           const std::function<bool()>& isDone) {
  // Measured to the point over the spot at the pipe's own height, since on the screen a higher
  // point shows elsewhere than the spot below it.
  const auto way = [&] {
    const Vec3 above(spot.Position().x, pipe.Position().y, spot.Position().z);
    return Aim(above).Pixel() - Aim(pipe).Pixel();
  };
  if (!player.IsDown()) player.Press(Player::FreeSpot());
  // The target moves with the finger: with 100 pixels still to go it lies 40 ahead, and it shrinks
  // as the pipe closes in. This steers by the pipe's place, not the finger's.
  player.Follow(
      Aim([&] { return player.Position() + way() * 0.4f; }), [&] { return isDone() || Length(way()) < 12; },
      2, 900);
  if (!isDone() && Length(way()) >= 12) player.Release();  // The finger has run out of screen.
}

}  // namespace

GC_SCRIPT(OpenLidJobBehaviour, job) {
  player.WaitForTurn();
  player.Tap(Look(job, "Knob"));
  player.Wait(2);
}

GC_SCRIPT(SortContainerJobBehaviour, job) {
  player.WaitForTurn();
  const SceneObject& pipe = job.Object().GetInChildren<VacuumToolBehaviour>()->Object();
  const auto held = pipe.GetAllInChildren<Bud>();
  auto left = job.Object().Parent()->GetAllInChildren<Bud>();
  // Buds already sorted or taken up need no more work; counting them would keep the script from
  // moving on.
  std::erase_if(left, [](const auto& bud) { return bud->InCorrectArea || bud->state == Bud::State::Done; });

  // The job's type is the one that the pipe takes now, so buds of the other type wait until it is
  // switched.
  const auto next = std::ranges::find(left, job.Type, [](const auto& bud) { return bud->Type; });
  if (next != left.end()) {
    Steer(player, pipe, (*next)->Object(), [&] { return (*next)->state == Bud::State::Done; });
  } else if (!held.empty()) {
    player.Snap();
    // The condition stays false, so steering ends by distance alone, or when the finger can go no
    // further.
    Steer(player, pipe, Look(job, held[0]->Type == ItemSelectionType::First ? "GreenArea" : "RedArea"),
          [] { return false; });
    player.Wait(Player::kReaction);
    player.Release();
    player.Wait(0.4f);
    player.Snap();
    player.Wait(0.8f);
  } else if (!left.empty()) {
    // None of the current type is left and the pipe is empty, so the button for the other type is
    // pressed: red while the type is First.
    player.Tap(Look(job, job.Type == ItemSelectionType::First ? "RedButton" : "GreenButton"));
  }
}

GC_SCRIPT(CloseLidJobBehaviour, job) {
  player.Wait(1.8f);
  player.Snap();
  player.Wait(kInfinity);
}

}  // namespace gc::playtest
