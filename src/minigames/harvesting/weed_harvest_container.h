#pragma once

#include "engine/scene/component.h"

namespace gc {

/// Marks what the buds fall into. It stays where it is, also when the plant is bare.
class WeedHarvestContainer : public Component {
 public:
  /// For a container that moves into place; this one never raises it.
  static inline StaticEvent<> PositioningCompleted;
};

}  // namespace gc
