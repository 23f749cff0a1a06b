#pragma once

#include "engine/tween/tween.h"
#include "game/jobs/haptic_pulse.h"
#include "game/tools/tool_behaviour.h"
#include "minigames/roll_a_joint/roll_joint_job_behaviour.h"

namespace gc {

/// Rolls the paper by the length of the present upward stroke, and lets it unroll when the finger lifts.
class RollTool : public ToolBehaviour {
 public:
  void Describe(Fields& fields) override;
  void ActivateTool() override;
  void Dispose() override;

  /// Not clamped.
  float Progress() const { return _progress; }
  void SetProgress(float progress);

 private:
  void OnUpdate() override;
  void PressPerformed() override;
  void MovePerformed() override;
  void PressCanceled() override;

  RollJointJobBehaviour& RollJob() const { return dynamic_cast<RollJointJobBehaviour&>(*Job); }

  float _progressSpeed = 0.75f;  ///< How much a stroke of 1000 pixels rolls.

  Vec2 _inputStartPosition;
  Vec2 _inputEndPosition;
  float _progress = 0;
  bool _isRolling = false;
  Tween _rollBackTween;
  HapticPulse _pulse{*this};
};

}  // namespace gc
