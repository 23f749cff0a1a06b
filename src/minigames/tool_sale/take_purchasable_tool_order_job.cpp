/*
 * Connects the order flow of the base class to the tool order screen. ShowRequest sets the screen
 * up and has the first need spoken, so it must run before StartOrder, which shows the buttons and
 * offers the choices. The screen calls CompleteJob after its last request.
 */
#include "minigames/tool_sale/take_purchasable_tool_order_job.h"

#include "game/loaders/level_loading_behaviour.h"
#include "minigames/tool_sale/purchasable_tool_order_screen_behaviour.h"

namespace gc {
namespace {

constexpr float kQueueDelay = 0.5f;

}  // namespace

GC_COMPONENT(TakePurchasableToolOrderJob);

TakePurchasableToolOrderJob::TakePurchasableToolOrderJob() { _queueDelay = kQueueDelay; }

void TakePurchasableToolOrderJob::Describe(Fields& fields) {
  OrderJobBase::Describe(fields);
  fields.Add("orderScreenBehaviour", _orderScreenBehaviour);
}

void TakePurchasableToolOrderJob::Activate() {
  // Settled before the base class activates, because ShowRequest and StartOrder use the screen
  // without checking it.
  if (!_orderScreenBehaviour) {
    _orderScreenBehaviour =
        Object().GetInChildren<PurchasableToolOrderScreenBehaviour>(Search::IncludeInactive);
  }
  OrderJobBase::Activate();
}

void TakePurchasableToolOrderJob::ShowRequest(CustomerBehaviour& customer) {
  _orderScreenBehaviour->Activate(customer, LevelDataOf<PurchasableToolLevelData>(*this),
                                  {this, &TakePurchasableToolOrderJob::CompleteJob});
  _orderScreenBehaviour->DisplayCustomerPopup();
}

void TakePurchasableToolOrderJob::StartOrder(CustomerBehaviour& /*customer*/) {
  _orderScreenBehaviour->ToggleOrderScreen(true);
  _orderScreenBehaviour->SetNextRequest();
}

}  // namespace gc
