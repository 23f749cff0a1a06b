#pragma once

#include "engine/liquid/liquid_volume.h"
#include "engine/tween/tween.h"
#include "game/jobs/minigame_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/bong_hit/pitcher_behaviour.h"

namespace gc {

/// Fills the bong: the pitcher pours into it for as long as the finger is down.
class FillWithWaterJob : public JobBehaviour, public IHasTutorial, public INeedsObjectReference {
 public:
  void Describe(Fields& fields) override;
  void UpdateReference(SceneObject& bong) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

 private:
  void PressPerformed();
  void PressCanceled();
  Routine WatchWaterLevel();
  void EmptyBong() const;
  /// Stops the stream and sends the pitcher to a pose. Returns its turn.
  Tween MovePitcher(const SceneObject& pose, float seconds) const;

  Ref<LiquidVolume> _bong;
  float _targetWaterLevel = 0;
  Ref<PitcherBehaviour> _pitcher;
  Ref<SceneObject> _defaultPitcherPoint;
  Ref<SceneObject> _targetPitcherPoint;  ///< Over the bong's mouth.
  Ref<SceneObject> _jobEndPoint;
  float _pitcherMovementDuration = 0.5f;

  std::optional<TutorialData> _tutorialData;
};

}  // namespace gc
