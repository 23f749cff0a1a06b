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
  const std::shared_ptr<LevelData> levelData = LevelDataOf(*this);
  if (!levelData || !levelData->CustomerData()) Fail("the level has no order to pay for");
  JobBehaviour::Activate();

  _paymentDeviceBehaviour->PaymentTaken.AddOnce(this, &TakePaymentJob::JobDone);
  _reqPayment = RequiredPayment(*levelData->CustomerData());
  StartTakePayment.Raise(_reqPayment);
  ActivateTutorial.Raise();
}

std::optional<TutorialData> TakePaymentJob::GetTutorialData() const {
  TutorialData hint{
      .TutorialText = "Tap To Enter Number", .Animation = TutorialHandAnimation::Tap, .TextPosition = -240};
  for (const Ref<SceneObject>& key : _paymentDeviceBehaviour->RequiredKeys()) {
    hint.TutorialSpritePositions.push_back(key->Position());
  }
  return hint;
}

void TakePaymentJob::JobDone(int inputPayment) {
  EndHint();
  TakenPaymentAmount.Raise(inputPayment, _reqPayment);
  StartInterstitialAfterJob();
  Complete(true);
}

}  // namespace gc
