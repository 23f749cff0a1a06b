/*
 * Gives premium tools to the player and swaps props in the scene to match. An unlock is stored and
 * saved first and then announced through the static `PremiumToolGained`, which enabled trackers
 * hear. A tracker reaches its swap by two paths, the ownership check set up at its creation or the
 * event, and both end in the `IPremiumTool` beside it.
 */
#include "game/rewards/premium_tool.h"

#include "game/flow/game_controller.h"
#include "game/models/player_data.h"

namespace gc {

GC_COMPONENT(PremiumToolController);
GC_COMPONENT(PremiumToolTrackerBehaviour);

Ref<SceneObject> ReplaceProp(SceneObject& prop, const Template<>& premium) {
  prop.Destroy();
  return premium.Instantiate(
      {.parent = prop.Parent(), .position = prop.Position(), .rotation = prop.Rotation()});
}

void PremiumToolController::Describe(Fields& fields) {
  fields.Add("premiumToolDictionary", premiumToolDictionary);
}

void PremiumToolController::UnlockPremiumTool(PremiumToolID id) {
  // Stopping here for an owned tool also keeps the event from being raised again, so trackers do
  // not swap a second time for it.
  if (!PlayerData::UnlockPremiumTool(static_cast<int>(id))) return;
  PlayerData::Save();
  PremiumToolGained.Raise(id);
}

void PremiumToolTrackerBehaviour::Describe(Fields& fields) {
  fields.Require("toolId", _toolId);
  fields.Require("premiumToolPrefab", _premiumToolPrefab);
}

void PremiumToolTrackerBehaviour::OnCreate() {
  GameController::Instance()->DoAfterKvxGmInitialized(
      {this, [this] {
         if (PlayerData::OwnsPremiumTool(static_cast<int>(_toolId))) Swap();
       }});
}

void PremiumToolTrackerBehaviour::OnEnable() {
  PremiumToolController::PremiumToolGained.Add(this, &PremiumToolTrackerBehaviour::OnPremiumToolGained);
}

// Pairs with `OnEnable`: a disabled tracker does not react, and enabling it again does not leave
// two subscriptions.
void PremiumToolTrackerBehaviour::OnDisable() { PremiumToolController::PremiumToolGained.RemoveAll(this); }

void PremiumToolTrackerBehaviour::OnPremiumToolGained(PremiumToolID id) {
  if (id == _toolId) Swap();
}

void PremiumToolTrackerBehaviour::Swap() const { Get<IPremiumTool>()->SwapToPremiumTool(_premiumToolPrefab); }

}  // namespace gc
