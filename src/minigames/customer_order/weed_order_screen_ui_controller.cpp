/*
 * Fills the weed and amount menus and moves the player from one to the other. Each Set method
 * deals the right answer and some wrong ones to shuffled buttons, and remembers the right button
 * for the hint. A click is passed to the order screen for judgement, and the verdict goes to
 * IsWeedOk or IsAmountOk. An accepted weed swaps the menus, and an accepted amount closes the
 * second one.
 */
#include "minigames/customer_order/weed_order_screen_ui_controller.h"

#include "foundations/extensions/list_extensions.h"
#include "minigames/customer_order/weed_order_screen_behaviour.h"

namespace gc {

GC_COMPONENT(WeedOrderScreenUiController);

// Returns the lowest number from 1 up that is not taken: with 3 and 1 taken it gives 2, and with
// 3, 1 and 2 taken it gives 4. The search stops at `around + maxNum`, and that number is returned
// even if it is taken.
int WeedOrderScreenUiController::PickUniqueNum(const std::vector<int>& existingNums, int around, int maxNum) {
  int number = 1;
  while (number < around + maxNum && std::ranges::count(existingNums, number) > 0) ++number;
  return number;
}

void WeedOrderScreenUiController::Describe(Fields& fields) {
  fields.Require("weedButtonHolder", _weedButtonHolder);
  fields.Require("weedButtons", _weedButtons);
  fields.Require("amountButtonHolder", _amountButtonHolder);
  fields.Require("amountButtons", _amountButtons);
  fields.Require("weedOrderScreenBehaviour", _weedOrderScreenBehaviour);
}

void WeedOrderScreenUiController::SetWeedMenu(const WeedPtr& neededWeed, std::vector<WeedPtr> weeds) {
  // The needed weed is taken out and put back in front after the shuffle. So it appears exactly
  // once, and is not cut off when there are more weeds than buttons.
  std::erase(weeds, neededWeed);
  ListExtensions::Shuffle(weeds);
  weeds.insert(weeds.begin(), neededWeed);

  // Shuffles a copy, which leaves the field in its order. Entry 0 of the copy gets the right weed,
  // at a random place on the screen.
  auto buttons = _weedButtons;
  ListExtensions::Shuffle(buttons);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // With four buttons and three weeds, the last button of the shuffled copy is hidden.
    buttons[i]->Object().SetActive(i < weeds.size());
    if (i < weeds.size()) buttons[i]->ChangeButtonType(weeds[i]);
    buttons[i]->WeedButtonClickedAction.Add(this, &WeedOrderScreenUiController::OnWeedSelected);
  }
  _weedButton = buttons.at(0)->Object();
  _weedButtonHolder->SetActive(true);
}

void WeedOrderScreenUiController::SetAmountMenu(PurchaseType purchaseType, int amount) {
  auto buttons = _amountButtons;
  ListExtensions::Shuffle(buttons);
  std::vector<int> shown;
  for (const auto& button : buttons) {
    // The first button gets the right amount. For an order of 3 on four buttons, the others get 1,
    // 2 and 4.
    shown.push_back(shown.empty() ? amount
                                  : PickUniqueNum(shown, amount, static_cast<int>(buttons.size()) + 2));
    button->ChangeButtonType(purchaseType, shown.back());
    button->AmountButtonClickedAction.Add(this, &WeedOrderScreenUiController::OnAmountSelected);
  }
  _amountButton = buttons.at(0)->Object();
}

void WeedOrderScreenUiController::OnWeedSelected(WeedPtr weed, Button& button) {
  // Kept before the check, because a refusal disables this button.
  _clickedButton = button;
  IsWeedOk(_weedOrderScreenBehaviour->CheckWeedSelection(weed));
}

void WeedOrderScreenUiController::OnAmountSelected(int amount, Button& button) {
  _clickedButton = button;
  IsAmountOk(_weedOrderScreenBehaviour->CheckAmountSelection(amount));
}

void WeedOrderScreenUiController::IsWeedOk(bool isOk) {
  // Only the refused button goes dead, so the player can still pick another.
  if (!isOk) return _clickedButton->SetInteractable(false);

  // SetWeedMenu subscribes to every button, hidden ones too, so all are unsubscribed. Otherwise
  // the next order would add a second handler, and one click would be judged twice.
  for (const auto& button : _weedButtons) button->WeedButtonClickedAction.RemoveAll(this);
  _weedButtonHolder->SetActive(false);
  _amountButtonHolder->SetActive(true);
}

void WeedOrderScreenUiController::IsAmountOk(bool isOk) {
  if (!isOk) return _clickedButton->SetInteractable(false);

  for (const auto& button : _amountButtons) button->AmountButtonClickedAction.RemoveAll(this);
  _amountButtonHolder->SetActive(false);
}

}  // namespace gc
