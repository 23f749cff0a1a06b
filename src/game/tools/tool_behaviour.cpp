/*
 * Drives a tool that the finger moves during one kind of job. A matching `JobBehaviour::Activated`
 * starts `ActivationRoutine`, which waits for the camera and then calls `ActivateTool`; the next
 * `Completed` leads to `Dispose`. In between, the press handlers maintain `InputNewSystem`, the
 * screen point that the ray casts go through, and `PressCanceled` clears it and sends the tool
 * home. The step methods cover only part of the way per call, so a full move takes repeated calls,
 * as `MoveRoutine` makes once a frame.
 */
#include "game/tools/tool_behaviour.h"

#include "engine/tween/tween.h"
#include "foundations/coroutine_controller.h"
#include "game/input/input_controller.h"
#include "game/jobs/camera_settling.h"

namespace gc {
namespace {

std::vector<RaycastHit> AtMost(std::vector<RaycastHit> hits, int size) {
  // Five hits with a `size` of 3 lose the last two, in the order the query returned them. `size`
  // must not be negative.
  if (std::ssize(hits) > size) hits.erase(hits.begin() + size, hits.end());
  return hits;
}

}  // namespace

void ToolBehaviour::Describe(Fields& fields) {
  fields.Require("jobType", JobType);
  fields.Add("toolTransform", ToolTransform);
  fields.Add("toolFollowSpeed", ToolFollowSpeed);
  fields.Add("moveToolToDefault", MoveToolToDefault);
  fields.Add("moveMargin", moveMargin);
  fields.Add("cameraBrain", _cameraBrain);
}

void ToolBehaviour::OnCreate() { JobBehaviour::Activated.Add(this, &ToolBehaviour::OnJobActivated); }

void ToolBehaviour::OnJobActivated(JobBehaviour& job) {
  // The event is shared by jobs of all types, so those meant for other tools are turned away here.
  if (job.JobType() != JobType) return;
  Job = job;
  StartRoutine(ActivationRoutine());
}

Routine ToolBehaviour::ActivationRoutine() {
  if (!_cameraBrain) _cameraBrain = Camera::Main()->Get<CameraBrain>();
  co_await WaitForJobCamera(_cameraBrain);
  ActivateTool();
}

void ToolBehaviour::ActivateTool() {
  JobBehaviour::Completed.Add(this, &ToolBehaviour::OnJobCompleted);
  // A finger that is still down from the job before neither picks the tool up nor works the job.
  AfterFingerLifts({this, [this, job = Job] {
                      // The finger may lift late. By then the job may be gone, replaced or
                      // completed, and taking the input would hand it to a tool that is no longer
                      // in use.
                      if (!job || Job != job || job->IsCompleted()) return;
                      InputController::Take(this, {.pressed = {this, &ToolBehaviour::PressPerformed},
                                                   .moved = {this, &ToolBehaviour::MovePerformed},
                                                   .released = {this, &ToolBehaviour::PressCanceled},
                                                   .releasesWhenCutOff = ReleasesWhenCutOff});
                    }});
  if (ToolTransform) ToolTransform->SetActive(true);
  Started.Raise(*this);
  // `DefaultPoint` is read after `Started` was raised, so a change made by a listener counts.
  if (MoveToolToDefault && ToolTransform && DefaultPoint())
    ToolTransform->SetPosition(DefaultPoint()->Position());
}

void ToolBehaviour::OnJobCompleted(JobBehaviour& /*job*/, bool /*success*/) {
  // `ActivateTool` subscribes anew each time, so without this the handlers would pile up from job
  // to job.
  JobBehaviour::Completed.Remove(this, &ToolBehaviour::OnJobCompleted);
  Dispose();
}

void ToolBehaviour::Dispose() {
  TakeInput = false;
  InputController::Release(this);
  if (ToolTransform) ToolTransform->SetActive(false);
}

void ToolBehaviour::PressPerformed() {
  TakeInput = true;
  // Aiming starts at the tool's own place on the screen and not at the finger, so a press alone
  // does not make the tool jump.
  if (ToolTransform) InputNewSystem = Vec2(Camera::Main()->WorldToScreenPoint(ToolTransform->Position()));

  // A return still running from the last release would pull the tool against the finger.
  const std::string key = MoveDefaultPositionRoutineKey();
  if (CoroutineController::IsCoroutineRunning(key)) CoroutineController::StopCoroutine(key);
}

void ToolBehaviour::MovePerformed() {
  // A pointer at (300, 400) with an offset of (0, 120) aims at (300, 520). `FingerOffset` must
  // hold a value before the first move of a press.
  if (TakeInput) InputNewSystem = Pointer::Position() + *FingerOffset;
}

void ToolBehaviour::PressCanceled() {
  TakeInput = false;
  // Until the point is set again `InputRay` fails, so casting has to stop with the press.
  InputNewSystem.reset();
  MoveToolToDefaultPosition();
}

void ToolBehaviour::MoveToolToDefaultPosition() {
  const std::string key = MoveDefaultPositionRoutineKey();
  // A return already under way goes on; a second one would step the tool twice in each frame.
  if (!DefaultPoint() || !MoveToolToDefault || !ToolTransform || CoroutineController::IsCoroutineRunning(key))
    return;
  CoroutineController::StartCoroutine(MoveRoutine(), key);
}

Routine ToolBehaviour::MoveRoutine() {
  // `ToolTransform` is tested again after each wait, as it may have gone in the meantime.
  while (ToolTransform && !Approximately(ToolTransform->Position(), DefaultPoint()->Position())) {
    MoveTool(DefaultPoint()->Position(), DefaultPoint()->LocalRotation());
    co_await NextFrame();
  }
}

void ToolBehaviour::StepPosition(Vec3 target) const {
  // Covers a share of the remaining gap: with `Smoothing()` at 0.25, a gap of 8 becomes 6 and then
  // 4.5, so the steps shrink towards the target.
  if (ToolTransform) ToolTransform->SetPosition(Lerp(ToolTransform->Position(), target, Smoothing()));
}

void ToolBehaviour::StepRotation(Quat target) const {
  if (ToolTransform) ToolTransform->SetRotation(Lerp(ToolTransform->Rotation(), target, Smoothing()));
}

void ToolBehaviour::MoveTool(Vec3 position, Vec3 up) {
  StepPosition(position);
  if (!ToolTransform || Approximately(ToolTransform->Up(), up)) return;
  // The rotation is rebuilt from `kUp` at each step, so a turn about the tool's own up axis is not
  // kept.
  ToolTransform->SetRotation(FromToRotation(kUp, Lerp(ToolTransform->Up(), up, Smoothing())));
}

void ToolBehaviour::MoveToolWithMargin(Vec3 position) { StepPosition(position + moveMargin); }

void ToolBehaviour::MoveTool(Vec3 position, Quat rotation) {
  if (!DefaultPoint()) return;
  StepPosition(position);
  StepRotation(rotation);
}

void ToolBehaviour::MoveToolWithRotationAndMargin(Vec3 position, bool isAutomatic, Vec3 rotationVector,
                                                  float moveTime) {
  if (isAutomatic) {
    Tween::Move(ToolTransform, position + moveMargin, moveTime);
    Tween::Rotate(ToolTransform, rotationVector, moveTime);
    OnToolPositioningCompleted();
  } else {
    // Takes one step per call and leaves `moveTime` unused, so the caller repeats it for as long
    // as the tool should move.
    StepPosition(position);
    StepRotation(Euler(rotationVector));
  }
}

Ray ToolBehaviour::InputRay() const {
  // With a `ToolTransform` the point exists from the press on; without one it is first set by a
  // move.
  if (!InputNewSystem) Fail("{} casts from the finger while there is no press", DebugName());
  return Camera::Main()->ScreenPointToRay(*InputNewSystem);
}

std::optional<RaycastHit> ToolBehaviour::RayCast(float distance, LayerMask mask) const {
  return Physics::Raycast(InputRay(), distance, mask);
}

std::vector<RaycastHit> ToolBehaviour::RayCastNonAlloc(float distance, int size, LayerMask mask) const {
  return AtMost(Physics::RaycastAll(InputRay(), distance, mask), size);
}

std::vector<RaycastHit> ToolBehaviour::BoxCastNonAlloc(const BoxCollider& target, float distance,
                                                       int castSize) {
  // The box is cast unrotated with the extents of the world bounds, while its direction follows
  // the collider's own down axis, so a tilted target is swept along its tilt.
  const Bounds bounds = target.WorldBounds();
  return AtMost(
      Physics::BoxCastAll({bounds.Center(), -target.Object().Up()}, bounds.Extents(), Quat(), distance),
      castSize);
}

}  // namespace gc
