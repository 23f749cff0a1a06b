/*
 * Collects an order's results through handlers that the constructor registers; no other method has
 * to be called. The handlers hold `this`, so the object must stay at its address while they are
 * registered. Each writes its own fields, so the reports may come in any order.
 */
#include "game/models/prepared_weed_data.h"

#include "engine/scene/scene.h"
#include "minigames/customer_order/weed_order_screen_behaviour.h"
#include "minigames/payment/take_payment_job.h"
#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"
#include "minigames/weigh_the_weed/weigh_weed_job.h"

namespace gc {

PreparedWeedData::PreparedWeedData() {
  PickTheWeedJarJob::WeedJarPicked.AddOnce(this,
                                           [this](Ref<WeedJarBehaviour> jar) { PickedWeed = jar->Weed; });

  // Inactive objects are searched too, since a job may not be switched on yet. Without such a job
  // the two amounts stay 0.
  if (const auto job = Scene::Find<TakePaymentJob>(Search::IncludeInactive)) {
    job->TakenPaymentAmount.AddOnce(this, [this](int paid, int required) {
      PaymentTaken = paid;
      PaymentReq = required;
    });
  }
  if (const auto screen = Scene::Find<WeedOrderScreenBehaviour>(Search::IncludeInactive)) {
    screen->AmountOrderSelected.AddOnce(this, [this](int amount) { OrderTakenAmount = amount; });
    screen->WeedOrderSelected.AddOnce(this, [this](WeedPtr weed) { OrderTakenWeed = std::move(weed); });
  }
  if (const auto job = Scene::Find<WeighWeedJob>(Search::IncludeInactive)) {
    job->WeighedWeedAmount.AddOnce(this, [this](float weight) { PreparedAmount = weight; });
  }
}

}  // namespace gc
