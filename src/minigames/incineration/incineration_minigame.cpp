/*
 * Registers the minigame's component and adds no behaviour.
 */
#include "minigames/incineration/incineration_minigame.h"

namespace gc {

GC_COMPONENT(IncinerationMinigame);

}  // namespace gc
