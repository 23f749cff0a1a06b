#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/match/tidy_around_job.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

/// Metres from the middle of the box within which an item lies on it.
constexpr float kOnBox = 1.5f;

/// A pixel on the screen at which an item shows, and is not under another.
std::optional<Vec2> GripOn(const SelectibleItemBehaviour& item) {
  for (const Vec2& offset : {Vec2(0, 0), Vec2(45, 0), Vec2(-45, 0), Vec2(0, 45), Vec2(0, -45)}) {
    const Vec2 pixel = Aim(item).Pixel() + offset;
    if (!Rect{{}, Screen::Size()}.Contains(pixel)) continue;
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(pixel), kInfinity, LayerMask::Of("DragObject"));
    if (hit && &hit->Object() == &item.Object()) return pixel;
  }
  return std::nullopt;
}

}  // namespace

GC_SCRIPT(TidyAroundJob, job) {
  player.WaitForTurn();
  player.Wait(0.4f);

  const Ref<SelectibleItemBehaviour> waiting = job.Sides.left;
  std::vector<std::pair<Ref<SelectibleItemBehaviour>, Vec2>> free;
  for (const auto& item : job.Object().GetAllInChildren<SelectibleItemBehaviour>()) {
    if (item == waiting || item->state != SelectibleItemBehaviour::State::Idle) continue;
    if (const std::optional<Vec2> grip = GripOn(*item)) free.emplace_back(item, *grip);
  }
  // With an empty box, what lies on the box goes first, since the item in the slot would hide it; then a pair
  // that both show, since one whose partner is buried would only come back.
  const auto showsWithPartner = [&free](const auto& entry) {
    return std::ranges::count_if(
               free, [&entry](const auto& other) { return other.first->Type == entry.first->Type; }) > 1;
  };
  const Vec3 box = job.MatchBox->Box->Position();
  const auto liesOnBox = [box](const auto& entry) {
    return Distance(entry.first->Object().Position(), box) < kOnBox;
  };
  std::ranges::stable_partition(free, showsWithPartner);
  std::ranges::stable_partition(free, liesOnBox);
  for (const auto& [item, grip] : free) {
    if (waiting && item->Type != waiting->Type) continue;

    player.Press(grip);
    player.MoveTo(job.MatchBox->Middle);
    player.Wait(Player::kReaction);
    player.Release();
    if (waiting) player.Wait(0.7f);
    return;
  }

  // Its partner is buried: put it back in the middle of the tray, so that something else goes first.
  if (waiting) player.Drag(waiting, job);
}

}  // namespace gc::playtest
