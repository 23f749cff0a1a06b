#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Opening a box of mixed buds, sorting them, and closing it.
class SortWeedMinigame : public MinigameBehaviour {};

GC_COMPONENT(SortWeedMinigame);

}  // namespace gc
