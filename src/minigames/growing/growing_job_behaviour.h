#pragma once

#include <string>
#include <vector>

#include "game/jobs/haptic_pulse.h"
#include "game/jobs/job_behaviour.h"
#include "game/rewards/premium_tool.h"
#include "ui/screens/widgets/heat_progress_bar.h"

namespace gc {

/// Plants grow while the finger is down and the heat gauge sweeps. Letting go in its green area, or holding
/// to its end, succeeds; letting go elsewhere freezes or burns them, unless the gameplay is normal.
///
/// A plant is tagged "Plant" and has an animator with the trigger "Fade". Its first child is its model, and
/// the model's children are its buds.
class GrowingJobBehaviour : public JobBehaviour, public IPremiumTool {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

  Ref<SceneObject> plantsParent;

 private:
  void FindPlants();
  void PressPerformed();
  void PressCanceled();
  void OnInputStateChanged(bool isOn);
  /// Starts or stops the arrow and all that goes with it. Returns the area under the arrow.
  HeatProgressBar::Area SetHeating(bool isOn);

  void StartRotating();
  void StopRotating() const;
  std::string RotateRoutineKey() const { return fmt::format("handleRotateRoutine{}", InstanceId()); }
  Routine RotateRoutine();
  void GrowPlants() const;

  void FadePlants(Color color) const;
  void Finish(bool success, SceneObject& effect);

  Ref<HeatProgressBar> _heatProgressBar;
  Ref<SceneObject> _tutorialText;
  Ref<SceneObject> _rotator;
  Ref<SceneObject> _heatEffect;  ///< On while the finger is down.
  // The result switches one of these on.
  Ref<SceneObject> _grownEffect;
  Ref<SceneObject> _frozenEffect;
  Ref<SceneObject> _burntEffect;
  Color _fadeColor;  ///< Of burnt plants.
  Color _frozenColor;
  bool _isNormalGameplay = true;  ///< A wrong release only brings the hint back.
  float _duration = 1;            ///< Seconds from the result to the completion.
  float _rotateSpeed = 40;        ///< Degrees a second.
  float _hapticInterval = 0.25f;  ///< Seconds.

  std::vector<Ref<SceneObject>> _plants;
  Vec3 _originalPlantScale{1};
  Vec3 _originalBudScale{1};
  HapticPulse _pulse{*this};
  bool _pressed = false;
};

}  // namespace gc
