#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Tidying pairs into a box, in one job.
class MatchMinigame : public MinigameBehaviour {};

GC_COMPONENT(MatchMinigame);

}  // namespace gc
