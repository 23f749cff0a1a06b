/*
 * Stands between the order job, the menus and the customer. The job's StartTakeOrder event brings
 * in the level and the customer, which the later checks use, so no pick may be judged before it.
 * The menus pass each pick to a Check method, which makes the customer react and returns whether
 * the menus may move on. The amount is the last pick, and its check also completes the job.
 */
#include "minigames/customer_order/weed_order_screen_behaviour.h"

#include "engine/scene/scene.h"
#include "minigames/customer_order/take_order_job.h"
#include "minigames/customer_order/weed_order_screen_ui_controller.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

std::string AmountRequest(const WeedCustomerData& order) {
  if (order.PurchaseType == PurchaseType::Pack) return fmt::format("I want  {}gr.", order.PurchaseAmount);
  return fmt::format("I want  {} {}s.", order.PurchaseAmount,
                     order.RollType == RollType::Joint ? "joint" : "blunt");
}

}  // namespace

GC_COMPONENT(WeedOrderScreenBehaviour);

void WeedOrderScreenBehaviour::Describe(Fields& fields) {
  fields.Add("weedOrderScreenUiController", _weedOrderScreenUiController);
  fields.Require("takeOrderJob", _takeOrderJob);
  fields.Require("screenBlocker", _screenBlocker);
}

void WeedOrderScreenBehaviour::OnCreate() {
  if (!_weedOrderScreenUiController)
    _weedOrderScreenUiController = Scene::Find<WeedOrderScreenUiController>();
  _takeOrderJob->StartTakeOrder.Add(this, &WeedOrderScreenBehaviour::StartOrderTake);
}

void WeedOrderScreenBehaviour::StartOrderTake(std::shared_ptr<LevelData> levelData,
                                              CustomerBehaviour& customer) {
  _levelData = std::dynamic_pointer_cast<WeedLevelData>(levelData);
  // For other levels the blocker stays up and the menus stay as they were.
  if (!_levelData) return;

  _customerBehaviour = customer;
  const auto order = _levelData->CustomerData();
  _weedOrderScreenUiController->SetWeedMenu(order->Need, _levelData->Weeds);
  _weedOrderScreenUiController->SetAmountMenu(order->PurchaseType, order->PurchaseAmount);
  // Lifted last, so that no button can be tapped before it has its new value.
  _screenBlocker->SetActive(false);
}

bool WeedOrderScreenBehaviour::CheckWeedSelection(const WeedPtr& selected) {
  const auto order = _levelData->CustomerData();
  // Compares the pointers and not the names, so the pick must be the same weed object that the
  // order holds.
  const bool isRight = selected == order->Need;
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  _customerBehaviour->PlayReactionAnimation(isRight);
  // A strict level answers here, and a wrong weed leaves the menu open. Otherwise the pick is
  // accepted even when the customer has just reacted badly to it, and the bubble goes on to the
  // amount.
  if (!_levelData->CanGiveWrongWeed) return isRight;

  WeedOrderSelected.Raise(selected);
  _customerBehaviour->ToggleChatBubble(true, AmountRequest(*order));
  return true;
}

bool WeedOrderScreenBehaviour::CheckAmountSelection(int selected) {
  const bool isRight = selected == _levelData->CustomerData()->PurchaseAmount;
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  // On a lenient level the job succeeds with any amount: for an order of 3, a pick of 5 gets the
  // bad reaction but still completes with true. A strict level completes with false for the same
  // pick.
  if (_levelData->CanGiveWrongWeed) {
    _customerBehaviour->PlayReactionAnimation(isRight);
    _customerBehaviour->ToggleChatBubble(false);
    AmountOrderSelected.Raise(selected);
    _takeOrderJob->CompleteJob(true);
    return true;
  }

  // A wrong amount fails the order at once, where a wrong weed may be picked again.
  _takeOrderJob->CompleteJob(isRight);
  _customerBehaviour->PlayReactionAnimation(isRight);
  return isRight;
}

}  // namespace gc
