/*
 * Walks the customers in and settles who is served. Activate fetches the level data that the later
 * steps rely on, then spawns the customers and sends them off; their arrival callbacks carry the
 * job on. A regular customer is served on arrival, while a VIP first waits for the result from the
 * VIP screen. Both ways end in Serve, which hands over to the subclass through StartOrder.
 */
#include "minigames/customer_order/order_job_base.h"

#include "game/customers/customer_entrance.h"
#include "game/loaders/level_loading_behaviour.h"
#include "ui/screens/widgets/vip_screen_element.h"

namespace gc {
namespace {

constexpr float kSulkSeconds = 1.5f;
constexpr float kStepUpSeconds = 1;

}  // namespace

void OrderJobBase::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("customerSpawnPoint", _customerSpawnPoint);
  fields.Require("customerWaitingPoint", _customerWaitingPoint);
  fields.Require("customerMovePoint", _customerMovePoint);
  fields.Require("customerLeavePoint", _customerLeavePoint);
  fields.Require("vipScreenElement", _vipScreenElement);
}

void OrderJobBase::Activate() {
  _levelData = LevelDataOf(*this);
  if (!_levelData) Fail("the level has no loader");

  if (_levelData->SpecialCustomer) _specialCustomer = Spawn(_levelData->SpecialCustomer);
  _customer = Spawn(_levelData->Customer);
  if (_specialCustomer) {
    _specialCustomer->MoveTo(_customerMovePoint->Position(), {this, &OrderJobBase::OnVipArrived});
    // The regular customer only goes to the waiting point here, with no arrival callback, so no
    // order starts while the VIP's offer is open.
    After(_queueDelay, [this] { _customer->MoveTo(_customerWaitingPoint->Position()); });
  } else {
    _customer->MoveTo(_customerMovePoint->Position(), {this, &OrderJobBase::OnCustomerArrived});
  }
  JobBehaviour::Activate();
}

Ref<CustomerBehaviour> OrderJobBase::Spawn(const CustomerTemplate& customer) const {
  return EnterShop(customer, _levelData->CustomerData(), *_customerSpawnPoint, Object().Root());
}

void OrderJobBase::OnCustomerArrived() {
  ShowRequest(*_customer);
  Serve(*_customer);
}

void OrderJobBase::OnVipArrived() {
  ShowRequest(*_specialCustomer);
  _vipScreenElement->ToggleVipScreen(true);
  // Takes one answer only, so a second result cannot serve or dismiss the VIP again.
  _vipScreenElement->RewardedResult.AddOnce(this, &OrderJobBase::OnRewardedResult);
}

void OrderJobBase::OnRewardedResult(bool watched) {
  _vipScreenElement->ToggleVipScreen(false);
  _levelData->RewardedWatched = watched;
  if (watched) return Serve(*_specialCustomer);

  _specialCustomer->PlayReactionAnimation(false);
  _specialCustomer->ToggleChatBubble(false);
  // Leaves 1.5 seconds for the reaction to be seen. Then the VIP goes as the regular customer
  // steps up, whose arrival starts the order as on a level without a VIP.
  After(kSulkSeconds, [this] {
    _specialCustomer->LeaveShop(_customerLeavePoint->Position());
    _customer->MoveTo(_customerMovePoint->Position(), kStepUpSeconds,
                      {this, &OrderJobBase::OnCustomerArrived});
  });
}

void OrderJobBase::Serve(CustomerBehaviour& customer) {
  // StartOrder runs before the active customer is recorded, so an override must use its argument
  // and not `ActiveCustomer`.
  StartOrder(customer);
  SetLevelDataActiveCustomer(customer);
}

}  // namespace gc
