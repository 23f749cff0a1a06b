/*
 * Extends a minigame with a reference to its level loader, which is filled in through Describe and
 * read through the getter.
 */
#pragma once

#include "game/jobs/minigame_behaviour.h"
#include "game/loaders/level_loading_behaviour.h"

namespace gc {

/// The start of every sale.
class CustomerOrderMinigameBehaviour : public MinigameBehaviour {
 public:
  void Describe(Fields& fields) override;

  Ref<LevelLoadingBehaviour> GetLevelLoadingBehaviour() const { return _levelLoadingBehaviour; }

 private:
  Ref<LevelLoadingBehaviour> _levelLoadingBehaviour;
};

}  // namespace gc
