#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Registering customers, in one job.
class IdCardMinigame : public MinigameBehaviour {};

GC_COMPONENT(IdCardMinigame);

}  // namespace gc
