/*
 * Registers the component and adds the level loader to the fields that its base describes.
 */
#include "minigames/customer_order/customer_order_minigame_behaviour.h"

namespace gc {

GC_COMPONENT(CustomerOrderMinigameBehaviour);

void CustomerOrderMinigameBehaviour::Describe(Fields& fields) {
  MinigameBehaviour::Describe(fields);
  fields.Add("levelLoadingBehaviour", _levelLoadingBehaviour);
}

}  // namespace gc
