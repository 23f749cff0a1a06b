/*
 * Adds only the component macro; the behaviour comes from MinigameBehaviour.
 */
#include "minigames/delivery/deliver_weed_minigame.h"

namespace gc {

GC_COMPONENT(DeliverWeedMinigame);

}  // namespace gc
