#pragma once

#include <vector>

#include "minigames/harvesting/weed_on_plant_behaviour.h"

namespace gc {

/// A plant that spins for as long as it lives, and counts the buds that are left on it.
class WeedPlantBehaviour : public Component {
 public:
  /// The last bud of a plant has dropped.
  static inline StaticEvent<> AllWeedsCollected;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnWeedDropped(WeedOnPlantBehaviour& weed);

  float _rotateTime = 8;                          ///< Seconds for a turn.
  std::vector<Ref<WeedOnPlantBehaviour>> _weeds;  ///< Those still on it.
};

}  // namespace gc
