#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Smoking a joint, in one job.
class JointSmokingMinigame : public MinigameBehaviour {};

GC_COMPONENT(JointSmokingMinigame);

}  // namespace gc
