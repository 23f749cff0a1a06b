#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/match/tidy_around_job.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

/// A pixel at which an item shows, and is not under another.
std::optional<Vec2> GripOn(const SelectibleItemBehaviour& item) {
  for (const Vec2& offset : {Vec2(0, 0), Vec2(45, 0), Vec2(-45, 0), Vec2(0, 45), Vec2(0, -45)}) {
    const Vec2 pixel = Aim(item).Pixel() + offset;
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(pixel), kInfinity, LayerMask::Of("DragObject"));
    if (hit && &hit->Object() == &item.Object()) return pixel;
  }
  return std::nullopt;
}

}  // namespace

GC_SCRIPT(TidyAroundJob, job) {
  // The one last taken out of the box, because its partner was buried: it goes in last, after what may lie on
  // its partner.
  static Ref<SelectibleItemBehaviour> setAside;
  player.WaitForTurn();
  player.Wait(0.4f);

  const Ref<SelectibleItemBehaviour> waiting = job.Sides.left;
  for (const bool withSetAside : {false, true}) {
    for (const auto& item : job.Object().GetAllInChildren<SelectibleItemBehaviour>()) {
      if (item == waiting || item->state != SelectibleItemBehaviour::State::Idle) continue;
      if (item == setAside && !withSetAside && !waiting) continue;
      const std::optional<Vec2> grip = GripOn(*item);
      if (!grip || (waiting && item->Type != waiting->Type)) continue;

      player.Press(*grip);
      player.MoveTo(job.MatchBox->Middle);
      player.Wait(Player::kReaction);
      player.Release();
      if (waiting) player.Wait(0.7f);
      return;
    }
  }

  // Its partner is buried: take it out again, so that something else goes first.
  if (waiting) {
    setAside = waiting;
    player.Drag(waiting, Aim(waiting) + Vec2(100, 900));
  }
}

}  // namespace gc::playtest
