/*
 * Adds only the component macro; MinigameBehaviour supplies the behaviour.
 */
#include "minigames/harvesting/weed_harvesting_minigame.h"

namespace gc {

GC_COMPONENT(WeedHarvestingMinigame);

}  // namespace gc
