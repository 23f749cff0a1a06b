#pragma once

#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Makes a joint of the jar that was picked: a bud is taken, ground, spilled on a paper, given a tip and
/// rolled.
class RollAJointMinigame : public MinigameBehaviour {};

}  // namespace gc
