/*
 * Runs the step in which the player holds a finger down to fill the bong from a pitcher. The bong
 * comes from its field or from UpdateReference, and must be set by the time Activate empties it
 * and places the hint by it. A press sends the pitcher over the mouth and starts a routine that
 * watches the water level; a release sends the pitcher back and stops the watch. The routine
 * completes the job once the level reaches the target.
 */
#include "minigames/bong_hit/fill_with_water_job.h"

#include "foundations/coroutine_controller.h"
#include "game/input/input_controller.h"
#include "minigames/bong_hit/bong_behaviour.h"

namespace gc {
namespace {

constexpr float kHintDrop = 0.65f;
constexpr float kLeaveSeconds = 1;

}  // namespace

GC_COMPONENT(FillWithWaterJob);

void FillWithWaterJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Add("bong", _bong);
  fields.Require("targetWaterLevel", _targetWaterLevel);
  fields.Require("pitcher", _pitcher);
  fields.Require("defaultPitcherPoint", _defaultPitcherPoint);
  fields.Require("targetPitcherPoint", _targetPitcherPoint);
  fields.Require("jobEndPoint", _jobEndPoint);
  fields.Add("pitcherMovementDuration", _pitcherMovementDuration);
}

void FillWithWaterJob::UpdateReference(SceneObject& bong) {
  _bong = bong.GetInChildren<LiquidVolume>();
  EmptyBong();
  Shift(*_targetPitcherPoint, bong.Get<BongBehaviour>()->offsetTopPoint);
}

void FillWithWaterJob::Activate() {
  JobBehaviour::Activate();
  // The hint sits 0.65 below the bong's position: a bong at height 2 puts it at 1.35.
  _tutorialData = TutorialData{.TutorialText = "Hold To Pour",
                               .TutorialSpritePositions = {_bong->Object().Position() - kUp * kHintDrop},
                               .Animation = TutorialHandAnimation::Tap,
                               .TextPosition = -775};
  ActivateTutorial.Raise();

  EmptyBong();
  InputController::Take(this, {.pressed = {this, &FillWithWaterJob::PressPerformed},
                               .released = {this, &FillWithWaterJob::PressCanceled},
                               .releasesWhenCutOff = true});
}

void FillWithWaterJob::Complete(bool success) {
  // Before the next job starts, which may take the input.
  InputController::Release(this);
  MovePitcher(*_jobEndPoint, kLeaveSeconds);
  JobBehaviour::Complete(success);
}

void FillWithWaterJob::PressPerformed() {
  // Water starts when the turn ends. The move takes equally long, so the pitcher is then in place.
  MovePitcher(*_targetPitcherPoint, _pitcherMovementDuration).OnComplete(this, [this] {
    _pitcher->TogglePouring(true);
  });
  EndHint();
  CoroutineController::StartCoroutine(WatchWaterLevel());
}

void FillWithWaterJob::PressCanceled() {
  MovePitcher(*_defaultPitcherPoint, _pitcherMovementDuration);
  CoroutineController::StopCoroutine(WatchWaterLevel());
}

// Looks before it waits, so a level already at the target completes the job without another frame.
Routine FillWithWaterJob::WatchWaterLevel() {
  while (_bong->Level() < _targetWaterLevel) co_await NextFrame();
  Complete(true);
}

void FillWithWaterJob::EmptyBong() const {
  _bong->SetTurbulence1(0);
  _bong->SetTurbulence2(0);
  _bong->SetLevel(0);
}

// Older tweens are killed first, or they would pull against the new ones. The returned tween is
// the rotation, so a caller's OnComplete hangs on that.
Tween FillWithWaterJob::MovePitcher(const SceneObject& pose, float seconds) const {
  _pitcher->TogglePouring(false);
  Tween::KillAll(_pitcher->Object());
  Tween::Move(_pitcher->Object(), pose.Position(), seconds);
  return Tween::Rotate(_pitcher->Object(), pose.Rotation(), seconds);
}

}  // namespace gc
