#pragma once

#include "game/models/level_data.h"

namespace gc {

struct DeliveryScore {
  int score = 0;  ///< Stars, of three.
  int fail = 0;   ///< Mistakes.

  bool operator==(const DeliveryScore&) const = default;
};

/// A weed sale has a star each for the jar, the order taken and the sum typed; what the level never recorded
/// earns its star. A tool sale loses one for each wrong tool. Nothing else is a sale, and scores nothing.
DeliveryScore ScoreDelivery(const LevelData& level);

}  // namespace gc
