/*
 * Registers the minigame as a component, with no behaviour added.
 */
#include "minigames/pick_the_weed/pick_the_weed_minigame.h"

namespace gc {

GC_COMPONENT(PickTheWeedMinigame);

}  // namespace gc
