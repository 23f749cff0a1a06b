#pragma once

#include "minigames/customer_order/order_job_base.h"

namespace gc {

class PurchasableToolOrderScreenBehaviour;

/// Takes an order for smoking tools on its order screen.
class TakePurchasableToolOrderJob : public OrderJobBase {
 public:
  TakePurchasableToolOrderJob();

  void Describe(Fields& fields) override;
  void Activate() override;

  /// The order screen has gone through every request.
  void CompleteJob(bool success) { Complete(success); }

 protected:
  void ShowRequest(CustomerBehaviour& customer) override;
  void StartOrder(CustomerBehaviour& customer) override;

 private:
  /// The first below the job, unless content names one.
  Ref<PurchasableToolOrderScreenBehaviour> _orderScreenBehaviour;
};

}  // namespace gc
