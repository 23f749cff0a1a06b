/*
 * Gives this minigame its own component type, adding nothing to MinigameBehaviour.
 */
#pragma once

#include "game/jobs/minigame_behaviour.h"

namespace gc {

class WeedGrowingMinigame : public MinigameBehaviour {};

}  // namespace gc
