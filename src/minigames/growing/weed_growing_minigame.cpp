/*
 * Adds only the component macro; MinigameBehaviour supplies the behaviour.
 */
#include "minigames/growing/weed_growing_minigame.h"

namespace gc {

GC_COMPONENT(WeedGrowingMinigame);

}  // namespace gc
