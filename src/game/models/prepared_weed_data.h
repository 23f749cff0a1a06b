#pragma once

#include "engine/core/lifetime.h"
#include "game/models/weed.h"

namespace gc {

/// What the player has made of an order so far, for the delivery to score.
struct PreparedWeedData : Tracked {
  /// Listens to the jobs that are in the scene now, and keeps the first thing that each reports.
  PreparedWeedData();

  WeedPtr OrderTakenWeed;  ///< As entered on the order screen.
  int OrderTakenAmount = 0;
  int PaymentTaken = 0;
  int PaymentReq = 0;
  WeedPtr PickedWeed;
  float PreparedAmount = 0;  ///< As weighed.
};

}  // namespace gc
