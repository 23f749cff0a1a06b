#pragma once

#include <memory>

#include "game/jobs/job_behaviour.h"
#include "game/models/level_data.h"

namespace gc {

class VipScreenElement;

/// What every order begins with: the customer walks to the counter. When the level has a VIP, that one goes
/// first and offers a video; a watched one has the VIP served, and a refused VIP makes way for the regular
/// customer.
class OrderJobBase : public JobBehaviour {
 public:
  void Describe(Fields& fields) override;
  /// Brings the customers in.
  void Activate() override;

  void SetLevelDataActiveCustomer(Ref<CustomerBehaviour> customer) { _levelData->ActiveCustomer = customer; }

 protected:
  /// A customer has reached the counter and says what they want. A VIP may still be turned away after this.
  virtual void ShowRequest(CustomerBehaviour& customer) = 0;
  /// The customer who made the last request is being served.
  virtual void StartOrder(CustomerBehaviour& customer) = 0;

  std::shared_ptr<LevelData> _levelData;  ///< From `Activate` on.
  float _queueDelay = 0;                  ///< Real seconds by which the regular customer follows a VIP in.

 private:
  Ref<CustomerBehaviour> Spawn(const CustomerTemplate& customer) const;
  void OnCustomerArrived();
  void OnVipArrived();
  void OnRewardedResult(bool watched);
  void Serve(CustomerBehaviour& customer);

  Ref<SceneObject> _customerSpawnPoint;
  Ref<SceneObject>
      _customerWaitingPoint;             ///< Where the regular customer stands while a VIP is at the counter.
  Ref<SceneObject> _customerMovePoint;   ///< At the counter.
  Ref<SceneObject> _customerLeavePoint;  ///< Where a refused VIP goes.
  Ref<VipScreenElement> _vipScreenElement;

  Ref<CustomerBehaviour> _customer;
  Ref<CustomerBehaviour> _specialCustomer;
};

}  // namespace gc
