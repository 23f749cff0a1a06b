/*
 * Turns the length of an upward stroke into the job's rolling progress. A press marks the start
 * point, moves shift the end point, and the update measures the stroke between the two. When the
 * finger lifts before the job is finished, a tween takes progress back to 0 through the same
 * setter, so the job sees the unrolling as well.
 */
#include "minigames/roll_a_joint/roll_tool.h"

#include "game/input/input_controller.h"

namespace gc {
namespace {

constexpr float kProgressDivider = 1000;
constexpr float kLeastUpwardShare = 0.6f;
constexpr float kUnrollSeconds = 0.3f;
constexpr float kHapticInterval = 0.2f;

}  // namespace

GC_COMPONENT(RollTool);

void RollTool::Describe(Fields& fields) {
  ToolBehaviour::Describe(fields);
  fields.Add("progressSpeed", _progressSpeed);
}

void RollTool::ActivateTool() {
  ToolBehaviour::ActivateTool();
  _pulse.Start(VibrationIntensity::Hard, kHapticInterval, [this] { return _isRolling; });
}

void RollTool::Dispose() {
  ToolBehaviour::Dispose();
  _pulse.Stop();
}

void RollTool::SetProgress(float progress) {
  _progress = progress;
  RollJob().UpdateProgress(Clamp01(progress));
}

void RollTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  _inputStartPosition = _inputEndPosition = Pointer::Position();
  RollJob().FireStateChange(true);
  // A running unroll would otherwise keep writing progress against the new stroke.
  _rollBackTween.Kill();
}

void RollTool::MovePerformed() {
  ToolBehaviour::MovePerformed();
  _inputEndPosition = Pointer::Position();
}

void RollTool::PressCanceled() {
  ToolBehaviour::PressCanceled();
  _isRolling = false;
  if (RollJob().IsFinished) return;

  const auto get = [this] { return Progress(); };
  const auto set = [this](float progress) { SetProgress(progress); };
  _rollBackTween = Tween::Value(this, get, set, 0, kUnrollSeconds);
}

void RollTool::OnUpdate() {
  if (!TakeInput || RollJob().IsFinished) return;
  if (!InputController::Instance()->IsEnabled()) {  // A popup has taken the finger, and no release will come.
    PressCanceled();
    return;
  }

  const Vec2 stroke = _inputEndPosition - _inputStartPosition;
  // The y of the unit vector is the upward share: a stroke of (300, 400) has 0.8 and rolls, while
  // (400, 200) has about 0.45 and leaves progress as it was.
  if (Normalized(stroke).y <= kLeastUpwardShare) return;

  _isRolling = true;
  // At the default speed of 0.75, a stroke of 800 pixels gives 0.6.
  SetProgress(Length(stroke) / kProgressDivider * _progressSpeed);
}

}  // namespace gc
