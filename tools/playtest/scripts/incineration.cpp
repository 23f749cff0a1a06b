#include "engine/physics/rigid_body.h"
#include "minigames/incineration/pick_object_job_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

// The stretch of the screen, in pixels from its bottom, in which the player watches the belt.
constexpr float kAboveTheBanner = 450;
constexpr float kBeforeTheDrop = 850;

}  // namespace

GC_SCRIPT(PickObjectJobBehaviour, job) {
  player.WaitForTurn();
  player.Wait(Player::kReaction);
  for (const auto& item : Look(job, "SpawnPoint").GetAllInChildren<BurnableItemBehaviour>()) {
    const float height = Aim(item).Pixel().y;
    if (item->Type == BurnableItemType::Broken && !item->Get<RigidBody>()->IsKinematic() &&
        height > kAboveTheBanner && height < kBeforeTheDrop) {
      player.Tap(item);
      return;
    }
  }
}

}  // namespace gc::playtest
