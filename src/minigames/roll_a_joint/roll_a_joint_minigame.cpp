/*
 * Registers the minigame as a component; its behaviour comes from `MinigameBehaviour`.
 */
#include "minigames/roll_a_joint/roll_a_joint_minigame.h"

namespace gc {

GC_COMPONENT(RollAJointMinigame);

}  // namespace gc
