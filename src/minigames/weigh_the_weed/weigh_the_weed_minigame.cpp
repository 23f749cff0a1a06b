/*
 * Registers the minigame, which adds nothing to its base class.
 */
#include "minigames/weigh_the_weed/weigh_the_weed_minigame.h"

namespace gc {

GC_COMPONENT(WeighTheWeedMinigame);

}  // namespace gc
