/*
 * Walks a customer through a list of needs, one at a time. Activate resets the index and stores
 * the customer, the level data and the callback, so it has to come before SetNextRequest, which
 * has the current need spoken and fills the elements with shuffled tools of its type. The elements
 * are given CheckSelection as their callback; it moves the index on and asks for the next request,
 * or hides the buttons and reports completion after the last need.
 */
#include "minigames/tool_sale/purchasable_tool_order_screen_behaviour.h"

#include "foundations/extensions/list_extensions.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/widgets/pt_order_selection_element.h"

namespace gc {

GC_COMPONENT(PurchasableToolOrderScreenBehaviour);

void PurchasableToolOrderScreenBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("typeText", _typeText);
  fields.Require("selectionElements", _selectionElements);
  fields.Require("buttonsView", _buttonsView);
}

void PurchasableToolOrderScreenBehaviour::Activate(Ref<CustomerBehaviour> customer,
                                                   std::shared_ptr<PurchasableToolLevelData> levelData,
                                                   Action<bool> completeCallback) {
  _orderIndex = 0;
  _customerBehaviour = customer;
  _customerData = std::dynamic_pointer_cast<PurchasableToolCustomerData>(customer->Data());
  if (!_customerData || !levelData) Fail("the customer has not come for tools");

  _levelData = std::move(levelData);
  _completeCallback = std::move(completeCallback);
}

void PurchasableToolOrderScreenBehaviour::SetNextRequest() {
  // Comes first because it sets _currentNeed, by which the choices are filtered and the heading is
  // written.
  DisplayCustomerPopup();
  SetSelectionElementsData();
}

void PurchasableToolOrderScreenBehaviour::DisplayCustomerPopup() {
  _currentNeed = _customerData->Needs.at(_orderIndex);
  const std::string_view article = CurrentType() == PurchasableToolType::Ashtray ? "an" : "a";
  const std::string request = fmt::format("I want to buy {} {}", article, EnumName(CurrentType()));
  _customerBehaviour->ToggleChatBubble(true, request, _currentNeed->image);
}

void PurchasableToolOrderScreenBehaviour::SetSelectionElementsData() {
  // A copy, so filtering and shuffling leave the level's own list as it was.
  std::vector<PurchasableToolPtr> choices = _levelData->Tools;
  std::erase_if(choices, [this](const PurchasableToolPtr& tool) { return tool->type != _currentNeed->type; });
  ListExtensions::Shuffle(choices);

  for (std::size_t i = 0; i < _selectionElements.size(); ++i) {
    // at() throws when the type has fewer tools than there are elements. Surplus tools are simply
    // not offered.
    _selectionElements[i]->SetButtonData(choices.at(i),
                                         {this, &PurchasableToolOrderScreenBehaviour::CheckSelection});
  }
  SetTypeText();
}

void PurchasableToolOrderScreenBehaviour::SetTypeText() {
  _typeText->SetText(fmt::format("{}s", EnumName(CurrentType())));
}

void PurchasableToolOrderScreenBehaviour::CheckSelection(PurchasableToolPtr tool) {
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  // This compares pointers, so a need and the level's tool must be the same object; an equal copy
  // would count as wrong.
  _customerBehaviour->PlayReactionAnimation(tool == _currentNeed);
  _customerBehaviour->ToggleChatBubble(false);  // Also between requests, so that each pops up afresh.

  // With three needs, indexes 0 and 1 move on and index 2 ends the order.
  if (_orderIndex + 1 < _customerData->Needs.size()) {
    ++_orderIndex;
    SetNextRequest();
  } else {
    ToggleOrderScreen(false);
    _completeCallback(true);
  }
}

}  // namespace gc
