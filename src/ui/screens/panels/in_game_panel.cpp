/*
 * Shows the level's number and money, and carries its key from the bubble to the key strip. A tap
 * on the bubble, or the finish of the level, leads to OnKeyButtonClicked, which raises
 * BubbleExploded and starts the flight; OnKeyArrived then collects the key and slides the strip
 * away. Two flags track this: _bubbleExploded stays set once the flight has begun, while
 * _keyTransitionInProgress is set only until the key is collected. Listeners are added in Open and
 * removed in Close.
 */
#include "ui/screens/panels/in_game_panel.h"

#include "game/jobs/level_behaviour.h"
#include "game/models/player_data.h"
#include "game/rewards/surprise_box_controller.h"
#include "ui/screens/popups/surprise_box_popup.h"
#include "ui/screens/widgets/key_button_element.h"
#include "ui/screens/widgets/key_indicator_element.h"
#include "ui/screens/widgets/money_indicator.h"

namespace gc {
namespace {

// Seconds, of the key strip.
constexpr float kSlideSeconds = 0.5f;
constexpr float kShownAtStartSeconds = 1;
constexpr float kShownAfterKeySeconds = 0.5f;

}  // namespace

GC_COMPONENT(InGamePanel);

void InGamePanel::Describe(Fields& fields) {
  PanelView::Describe(fields);
  fields.Require("levelIndicator", _levelIndicator);
  fields.Require("moneyIndicator", _moneyIndicator);
  fields.Require("keyRenderImage", _keyRenderImage);
  fields.Require("keyButtonElement", _keyButtonElement);
  fields.Require("keyIndicatorElement", _keyIndicatorElement);
}

void InGamePanel::Open(const std::shared_ptr<PanelParams>& params) {
  PanelView::Open(params);
  // Asked once, so that the listeners and the visible key parts agree for as long as the panel is
  // open.
  const bool hasKey = SurpriseBoxController::Instance()->IsKeyCollectionActive();
  RegisterEvents(hasKey);
  InitializeElements(hasKey);
  IsSuccess = true;
}

void InGamePanel::Close() {
  PanelView::Close();
  UnregisterEvents();
  // Closing in mid-flight collects the key at once; otherwise KeyCollected would not have been
  // raised by the time the panel is closed.
  if (_keyTransitionInProgress) CollectKey();
  IsSuccess = false;
}

void InGamePanel::RegisterEvents(bool hasKey) {
  // The boxes open over the level after the third key, which need not have a key of its own.
  SurpriseBoxPopup::RewardClaimed.Add(this, &InGamePanel::OnRewardClaimed);
  if (!hasKey) return;

  _keyButtonElement->KeyButtonClicked.Add(this, &InGamePanel::OnKeyButtonClicked);
  LevelBehaviour::Finishing.Add(this, &InGamePanel::OnGameCopleting);
}

void InGamePanel::UnregisterEvents() {
  SurpriseBoxPopup::RewardClaimed.RemoveAll(this);
  _keyButtonElement->KeyButtonClicked.RemoveAll(this);
  LevelBehaviour::Finishing.RemoveAll(this);
}

void InGamePanel::InitializeElements(bool hasKey) {
  _levelIndicator->SetText(fmt::format("LEVEL {}", PlayerData::Level()));
  _moneyIndicator->InitializeValue(PlayerData::Money());

  _keyRenderImage->Object().SetActive(hasKey);
  _keyButtonElement->Object().SetActive(hasKey);
  _keyIndicatorElement->Object().SetActive(hasKey);
  _bubbleExploded = false;
  _keyTransitionInProgress = false;
  _keyIndicatorElement->Toggle(false, kSlideSeconds, kShownAtStartSeconds, {}, true);
}

void InGamePanel::OnKeyButtonClicked() {
  // One flight per opening: a second tap finds no listener, and the finish of the level is held
  // off by _bubbleExploded.
  _keyButtonElement->KeyButtonClicked.RemoveAll(this);
  BubbleExploded.Raise();
  _bubbleExploded = true;
  _keyTransitionInProgress = true;
  _keyIndicatorElement->Toggle(true, kSlideSeconds);

  const std::vector<Ref<CanvasImage>>& slots = _keyIndicatorElement->KeyImages();
  // The key count picks the slot to fly to. With three slots, a count of 1 gives the middle one
  // and a count of 5 stays on the last, index 2. The strip must have at least one slot, or the
  // upper bound would drop below the lower.
  const int slot = std::clamp(PlayerData::KeyCount(), 0, static_cast<int>(slots.size()) - 1);
  _keyButtonElement->Explode(slots[slot]->Object(), {this, &InGamePanel::OnKeyArrived});
}

void InGamePanel::OnKeyArrived() {
  CollectKey();
  _keyIndicatorElement->Toggle(false, kSlideSeconds, kShownAfterKeySeconds);
}

void InGamePanel::CollectKey() {
  KeyCollected.Raise();
  _keyButtonElement->Object().SetActive(false);
  _keyTransitionInProgress = false;
}

void InGamePanel::OnGameCopleting() {
  // A player who never tapped the bubble still gets the key. This listener is added only in a
  // level with a key, so no check for one is needed here.
  if (!_bubbleExploded) OnKeyButtonClicked();
}

void InGamePanel::OnRewardClaimed() { _moneyIndicator->UpdateValue(PlayerData::Money()); }

}  // namespace gc
