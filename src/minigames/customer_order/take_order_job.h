#pragma once

#include <memory>

#include "game/tutorial/tutorial_data.h"
#include "minigames/customer_order/order_job_base.h"

namespace gc {

class WeedOrderScreenBehaviour;

/// The order of a weed sale: the customer names a weed and an amount, and the player enters both on the order
/// screen.
class TakeOrderJob : public OrderJobBase, public IHasTutorial {
 public:
  /// The order can be taken, from this customer.
  Event<std::shared_ptr<LevelData>, CustomerBehaviour&> StartTakeOrder;

  void Describe(Fields& fields) override;
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override;

  /// For the order screen. An ad may follow.
  void CompleteJob(bool success);

 protected:
  void ShowRequest(CustomerBehaviour& customer) override;
  void StartOrder(CustomerBehaviour& customer) override;

 private:
  Ref<WeedOrderScreenBehaviour> _weedOrderScreenBehaviour;  ///< Without one, the first below the job.
};

}  // namespace gc
