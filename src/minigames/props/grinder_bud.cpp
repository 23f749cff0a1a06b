/*
 * Turns sideways swipes into the sway and sinking of a bud. The input handlers only record where
 * the finger started and where it is; OnUpdate uses up that move, reports to the job and shifts
 * the bud. StartGrinding listens at once, but nothing moves until the job's bud piece has stopped
 * tweening.
 */
#include "minigames/props/grinder_bud.h"

#include "engine/tween/tween.h"
#include "foundations/coroutine_controller.h"
#include "game/input/input_controller.h"

namespace gc {

void GrinderBud::Describe(Fields& fields) {
  fields.Add("moveSpeed", _moveSpeed);
  fields.Add("minX", _minX);
  fields.Add("maxX", _maxX);
  fields.Require("yAxisMoveRatio", _yAxisMoveRatio);
  fields.Add("swipeThreshold", _swipeThreshold);
  fields.AfterRead([this] {
    // Written as a negation so that a NaN fails too.
    if (!(_yAxisMoveRatio > 0)) Fail("yAxisMoveRatio must be above 0, or the bud never sinks");
  });
}

void GrinderBud::StartGrinding(GrindingJob& job) {
  _job = job;
  InputController::Listen(this, {.pressed = {this, &GrinderBud::PressPerformed},
                                 .moved = {this, &GrinderBud::MovePerformed},
                                 .released = {this, &GrinderBud::PressCanceled}});

  const auto isAtRest = [this] { return !Tween::IsTweening(_job->BudPiece()); };
  const auto settle = [this] {
    _isActivated = true;
    OnSettled();
  };
  CoroutineController::DoAfterCondition(isAtRest, {this, settle});
}

void GrinderBud::StopGrinding() {
  _isActivated = false;
  InputController::Release(this);
}

void GrinderBud::PressPerformed() {
  _input = true;
  _inputStartPosition = _inputEndPosition = Pointer::Position();
  OnPressed();
}

void GrinderBud::MovePerformed() {
  _inputEndPosition = Pointer::Position();
  OnMoved();
}

void GrinderBud::OnUpdate() {
  if (!_isActivated || !_input) return;
  // The sideways share of the direction, not a distance: (30, 40) and (3, 4) both give 0.6. A move
  // that falls short keeps its start point and goes on being measured from there.
  const float sideways = Normalized(_inputEndPosition - _inputStartPosition).x;
  if (std::abs(sideways) <= _swipeThreshold) return;

  const float sink = std::abs(sideways) * 0.5f * _yAxisMoveRatio * Clock::kPhysicsStep;
  _job->IncreaseProgress(sink / 100);

  const Vec3 position = Object().LocalPosition();
  Vec3 target = position - kUp * sink;
  float& along = target[static_cast<int>(_sway)];
  // A share above the default threshold of 0.3 is wider than the whole default sway, so the target
  // lands on one of its ends. The Lerp below then covers just a part of the way there, and of the
  // sink as well.
  along = Clamp(along + sideways, _minX, _maxX);
  Object().SetLocalPosition(Lerp(position, target, _moveSpeed * Clock::kPhysicsStep));
  _inputStartPosition = _inputEndPosition;
}

}  // namespace gc
