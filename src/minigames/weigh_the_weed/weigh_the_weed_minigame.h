#pragma once

#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// Weighing out the order from the picked jar, and perhaps packing it.
class WeighTheWeedMinigame : public MinigameBehaviour {};

}  // namespace gc
