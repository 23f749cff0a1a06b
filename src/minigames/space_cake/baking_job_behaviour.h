#pragma once

#include <vector>

#include "game/jobs/haptic_pulse.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/space_cake/space_cake_minigame.h"

namespace gc {

/// The heat is on while the finger is down. Letting go too early only pauses; too late burns the cakes.
class BakingJobBehaviour : public JobBehaviour, public IHasTutorial {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;

  /// Turns the heat on.
  void Turn();
  /// Turns it off, and judges the cakes unless they are still raw.
  void Stop();

 protected:
  void OnUpdate() override;

 private:
  void ShowHeat(bool shown) const;

  std::vector<ManualAnimationAnimator> _cakeAnimator;
  std::vector<Ref<MeshRenderer>> _cakeRenderers;  ///< Each has its smoke among its children.
  Color _destinationColor;
  Ref<SceneObject> _dial;  ///< Turns about its own x axis.
  Ref<SceneObject> _heatUI;
  Ref<SceneObject> _arrow;
  Ref<SceneObject> _tutorialPoint;
  float _hapticInterval = 0.25f;

  Ref<SpaceCakeMinigame> _minigame;
  std::vector<Tween> _heating;  ///< On the manual clock.
  HapticPulse _pulse{*this};
  bool _turning = false;
  float _timeElapsed = 0;  ///< With the heat on, over all holds.
};

}  // namespace gc
