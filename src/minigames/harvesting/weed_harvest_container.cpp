/*
 * Holds just the component macro, as the marker needs no code.
 */
#include "minigames/harvesting/weed_harvest_container.h"

namespace gc {

GC_COMPONENT(WeedHarvestContainer);

}  // namespace gc
