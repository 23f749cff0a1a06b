/*
 * Runs the handover as a timed chain: the goods appear, two seconds later the sale is scored and
 * the customer reacts, and after three more the job completes. The score comes from ScoreDelivery
 * and goes to the listeners of ScoreResult.
 */
#include "minigames/delivery/deliver_weed_job.h"

#include "game/loaders/level_loading_behaviour.h"
#include "minigames/delivery/delivery_score.h"

namespace gc {
namespace {

constexpr float kHandOverSeconds = 2;
constexpr float kResultSeconds = 3;

}  // namespace

GC_COMPONENT(DeliverWeedJob);

void DeliverWeedJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("bagAndPlate", _bagAndPlate);
}

void DeliverWeedJob::Activate() {
  _bagAndPlate->SetActive(true);
  JobBehaviour::Activate();
  After(kHandOverSeconds, [this] { Score(); });
}

void DeliverWeedJob::Score() {
  const auto levelData = LevelDataOf(*this);
  if (!levelData || !levelData->CustomerData()) Fail("the level has no order to deliver");

  const DeliveryScore result = ScoreDelivery(*levelData);
  ScoreResult.Raise(result.score, result.fail);
  if (levelData->ActiveCustomer) levelData->ActiveCustomer->PlayReactionAnimation(result.fail == 0);
  // The result is copied into the callback, since the local one is gone by then.
  After(kResultSeconds, [this, result] { Complete(result.score != 0); });
}

}  // namespace gc
