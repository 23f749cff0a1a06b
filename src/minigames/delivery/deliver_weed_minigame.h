#pragma once

#include "game/jobs/minigame_behaviour.h"

namespace gc {

/// The end of every sale.
class DeliverWeedMinigame : public MinigameBehaviour {};

}  // namespace gc
