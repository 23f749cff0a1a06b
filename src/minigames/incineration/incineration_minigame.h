/*
 * Gives the incineration minigame a component type, all behaviour inherited.
 */
#pragma once

#include "game/jobs/minigame_behaviour.h"

namespace gc {

class IncinerationMinigame : public MinigameBehaviour {};

}  // namespace gc
