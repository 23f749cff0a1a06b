/*
 * Lets the player pick tools by tapping, and gathers one pick for each need of the customer.
 * Activate ties each model to its level tool, copies the needs and waits a moment before it takes
 * input and shows the first bubble. Each press becomes a raycast, and a hit goes to Select, which
 * removes one remaining order and adds the tool to the picks. When no order remains, the picks go
 * into the level data and Complete raises them as an event.
 */
#include "minigames/tool_sale/select_purchasable_tool_job.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "game/loaders/level_loading_behaviour.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/widgets/order_bubble_element.h"

namespace gc {
namespace {

constexpr float kInputDelay = 1.5f;
constexpr float kFlightSeconds = 1;

}  // namespace

GC_COMPONENT(SelectPurchasableToolJob);

void SelectPurchasableToolJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("purchasableToolLayerMask", _purchasableToolLayerMask);
  fields.Require("toolDestinationOnSelect", _toolDestinationOnSelect);
  fields.Require("purchasableTools", _purchasableTools);
  fields.Require("orderBubble", _orderBubble);
}

void SelectPurchasableToolJob::Activate() {
  _levelData = LevelDataOf<PurchasableToolLevelData>(*this);
  if (!_levelData) Fail("the level is not a tool sale");
  JobBehaviour::Activate();

  StockShelf();
  // A copy, so that erasing from it leaves the customer's own needs whole.
  _remainingOrders = _levelData->CustomerData()->Needs;
  After(kInputDelay, [this] { StartPicking(); });
}

void SelectPurchasableToolJob::Complete(bool success) {
  _orderBubble->ToggleBubbleDisplay(false);
  InputController::Release(this);
  ChangeTutorialState.Raise(true, nullptr);
  PurchasableToolSelectionCompleted.Raise(_selectedTools);
  JobBehaviour::Complete(success);
}

void SelectPurchasableToolJob::StockShelf() const {
  for (const Ref<PurchasableToolBehaviour>& model : _purchasableTools) {
    const std::string& name = model->Object().Name();
    // The names must match exactly, and the first tool of that name is taken. Select relies on
    // this link to tell which tool a model stands for.
    const auto tool = std::ranges::find(_levelData->Tools, name, &PurchasableTool::toolName);
    if (tool == _levelData->Tools.end()) Fail("the resource 'tools' has no '{}'", name);
    model->purchasableToolData = *tool;
  }
}

void SelectPurchasableToolJob::StartPicking() {
  InputController::Take(this, {.pressed = {this, &SelectPurchasableToolJob::PressPerformed}});
  _orderBubble->ActivateBubble(NextTool()->image);
  ActivateTutorial.Raise();
}

void SelectPurchasableToolJob::PressPerformed() {
  if (const auto hit = Physics::Raycast(PointerRay(), kInfinity, _purchasableToolLayerMask))
    Select(hit->Object());
}

void SelectPurchasableToolJob::Select(SceneObject& model) {
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  const PurchasableToolPtr tool = model.Get<PurchasableToolBehaviour>()->purchasableToolData;
  const auto order = std::ranges::find(_remainingOrders, tool);
  // A tool that is not among the orders uses up the first one instead. With orders A, B and C,
  // tapping C leaves A and B; tapping D after that leaves only B.
  _remainingOrders.erase(order != _remainingOrders.end() ? order : _remainingOrders.begin());
  _selectedTools.push_back(tool);
  // A tool on its way to the counter is no longer on the shelf: a tap on it would count it twice.
  model.SetLayer({});
  Tween::Move(model, _toolDestinationOnSelect->Position(), kFlightSeconds);

  if (_remainingOrders.empty()) {
    // Stored before Complete, so that whoever reacts to the completion already finds the picks in
    // the level data.
    _levelData->SetSelectedTools(_selectedTools);
    Complete(true);
  } else {
    _orderBubble->ToggleBubbleDisplay(false);  // So that it pops up afresh.
    _orderBubble->ActivateBubble(NextTool()->image);
  }
}

}  // namespace gc
