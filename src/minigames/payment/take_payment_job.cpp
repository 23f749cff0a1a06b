#include "minigames/payment/take_payment_job.h"

#include <cmath>

#include "game/loaders/level_loading_behaviour.h"
#include "minigames/payment/payment_device_behaviour.h"

namespace gc {

int RequiredPayment(const CustomerData& order) {
  const auto* weedOrder = dynamic_cast<const WeedCustomerData*>(&order);
  if (weedOrder && (order.PurchaseType == PurchaseType::Roll || order.PurchaseType == PurchaseType::Pack)) {
    const Weed& weed = *weedOrder->Need;
    const float price = order.PurchaseType == PurchaseType::Roll ? weed.piecePrice : weed.unitPrice;
    return static_cast<int>(std::ceil(price * static_cast<float>(order.PurchaseAmount)));
  }

  int sum = 0;
  if (const auto* toolOrder = dynamic_cast<const PurchasableToolCustomerData*>(&order)) {
    for (const PurchasableToolPtr& tool : toolOrder->Needs) sum += tool->price * order.PurchaseAmount;
  }
  return sum;
}

GC_COMPONENT(TakePaymentJob);

void TakePaymentJob::Activate() {
  _paymentDeviceBehaviour = Object().GetInChildren<PaymentDeviceBehaviour>(Search::IncludeInactive);
  _hintSteps = 0;
  const std::shared_ptr<LevelData> levelData = LevelDataOf(*this);
  if (!levelData || !levelData->CustomerData()) Fail("the level has no order to pay for");
  JobBehaviour::Activate();

  _paymentDeviceBehaviour->PaymentTaken.AddOnce(this, &TakePaymentJob::JobDone);
  _reqPayment = RequiredPayment(*levelData->CustomerData());
  StartTakePayment.Raise(_reqPayment);
  ActivateTutorial.Raise();
}

void TakePaymentJob::FireStateChange(bool finish) {
  if (!finish) ++_hintSteps;
  ChangeTutorialState.Raise(finish, nullptr);
}

std::optional<TutorialData> TakePaymentJob::GetTutorialData() const {
  TutorialData hint{
      .TutorialText = "Tap To Enter Number", .Animation = TutorialHandAnimation::Tap, .TextPosition = -240};
  const std::vector<Ref<SceneObject>>& keys = _paymentDeviceBehaviour->RequiredKeys();
  // The hand stands on the spot of its step. A reset is a step that takes the entry back, so the spots of the
  // steps that did not move the entry on come first, and the key that the entry needs next falls on the
  // current step.
  hint.TutorialSpritePositions.assign(_hintSteps - _paymentDeviceBehaviour->EnteredDigits(),
                                      keys.front()->Position());
  for (const Ref<SceneObject>& key : keys) hint.TutorialSpritePositions.push_back(key->Position());
  return hint;
}

void TakePaymentJob::JobDone(int inputPayment) {
  EndHint();
  TakenPaymentAmount.Raise(inputPayment, _reqPayment);
  StartInterstitialAfterJob();
  Complete(true);
}

}  // namespace gc
