#pragma once

#include "game/jobs/minigame_controller.h"

namespace gc {

class LevelLoadingBehaviour;

/// The root of a level. Creating it starts the level.
class LevelBehaviour : public Component {
 public:
  /// Raised at its creation, before the first job starts.
  static inline StaticEvent<> Started;
  /// Its minigames are complete, but a key may still have to fly to its counter.
  static inline StaticEvent<> Finishing;
  /// It is over: with its success, and the multiplier of its pay.
  static inline StaticEvent<bool, int> Finished;
  /// Raised just before `Finished`.
  Event<> LevelFinished;

  void Describe(Fields& fields) override;

  MinigameController& GetMinigameController() { return _minigameController; }
  /// The job started last; empty before the first.
  Ref<JobBehaviour> CurrentJob() const;

  void ActivateLevel();
  void OnCompleted(bool success);
  Routine EndRoutine(bool success);

 protected:
  void OnCreate() override;

 private:
  MinigameController _minigameController;
  Ref<LevelLoadingBehaviour> _levelLoadingBehaviour;  ///< Only in levels with customers.
};

}  // namespace gc
