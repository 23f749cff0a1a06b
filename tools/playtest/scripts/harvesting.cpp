#include "minigames/harvesting/scissors_tool.h"
#include "minigames/harvesting/weed_harvesting_job.h"
#include "minigames/harvesting/weed_on_plant_behaviour.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

constexpr float kNearEnough = 40;  // Pixels.
constexpr float kStroke = 120;

}  // namespace

// The scissors go the way that the finger goes, not to where it is. So the player steers them, stroke by
// stroke, to the bud that is nearest to them, and lifts the finger when it has wandered far from the middle.
GC_SCRIPT(WeedHarvestingJob, job) {
  player.WaitForTurn();
  const SceneObject& scissors = *Look(job, "Tool").Get<ScissorsTool>()->ToolTransform;
  const auto buds = Look(job, "Plant").GetAllInChildren<WeedOnPlantBehaviour>();
  const auto nearest = std::ranges::min(
      buds, {}, [&](const auto& bud) { return Distance(bud->Object().Position(), scissors.Position()); });

  if (!player.IsDown() || Distance(player.Position(), Player::FreeSpot()) > 3 * kStroke)
    player.Press(Player::FreeSpot());
  const Vec2 way = Aim(nearest).Pixel() - Aim(scissors).Pixel();
  if (Length(way) > kNearEnough) {
    player.MoveTo(player.Position() + Normalized(way) * std::min(Length(way), kStroke),
                  Player::kCarefulSpeed * 2);
  } else {
    player.Wait(Player::kReaction);
  }
}

}  // namespace gc::playtest
