#pragma once

#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Finding the ordered weed on the shelves.
class PickTheWeedMinigame : public MinigameBehaviour {};

}  // namespace gc
