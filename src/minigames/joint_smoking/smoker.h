#pragma once

#include <string>

#include "game/jobs/haptic_pulse.h"
#include "minigames/joint_smoking/joint_behaviour.h"
#include "minigames/joint_smoking/poly_ik.h"

namespace gc {

/// Draws on a joint while the finger is down and blows the smoke out when it lifts. Drawing burns the joint
/// and raises the high meter; it feeds both to the gauges, and dances when the joint is gone.
class Smoker : public Component {
 public:
  /// The joint is done. Always raised with true.
  Event<bool> Completed;

  void Describe(Fields& fields) override;

  /// Lights the joint and takes the input.
  void Initialize();
  void Dispose();
  /// For a while the meter sinks and the joint does not burn. A draw that is held goes on afterwards.
  void BeDizzy();

  float HighProgress = 0;            ///< The meter, from 0 to 1.
  float RemainingSmokeProgress = 1;  ///< What is left of the joint, from 1 to 0.

 private:
  void PressPerformed();
  void PressCanceled();
  void StartDrawing();
  Routine SmokeRoutine();
  Routine DizzyRoutine();
  /// Moves the meter by one physics step's worth, and shows it.
  void ChangeHigh(float perSecond);
  void BlowSmoke();
  void ToggleDizzy(bool dizzy);
  void Dance();

  std::string SmokeKey() const { return fmt::format("SmokeRoutine{}", InstanceId()); }
  std::string InputKey() const { return fmt::format("InputControlRoutine{}", InstanceId()); }

  Ref<JointBehaviour> _joint;
  Ref<Animator> _animator;
  Ref<PolyIk> _polyIK;
  Ref<ParticleSystem> _blowSmokeParticle;
  Ref<ParticleSystem> _dizzyParticle;
  Ref<SceneObject> _chair;

  HapticPulse _pulse{*this, "HapticControlRoutine"};
  bool _isHolding = false;  ///< It is drawing, which begins a moment after the press.
  bool _isFirstPress = true;
  bool _isDisposed = false;
};

}  // namespace gc
