#include "minigames/harvesting/scissors_tool.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/input/input_controller.h"
#include "minigames/harvesting/weed_harvesting_job.h"

namespace gc {
namespace {

constexpr Vec3 kRestingPose{-90, 90, 0};
constexpr float kCentimetre = 0.01f;
constexpr float kAreaRayLength = 10;
/// A stroke that sinks more steeply than this draws the scissors backwards.
constexpr float kDownstroke = -0.3f;

}  // namespace

GC_COMPONENT(ScissorsTool);

void ScissorsTool::Describe(Fields& fields) {
  ToolBehaviour::Describe(fields);
  fields.Add("rotationSpeed", _rotationSpeed);
  fields.Add("moveSpeed", _moveSpeed);
  fields.Add("thresholdForRotationUpdate", _thresholdForRotationUpdate);
  fields.Require("targetLayer", _targetLayer);
  fields.Require("cutColliders", _cutColliders);
}

void ScissorsTool::SwapToPremiumTool(const Template<>& objectToSwap) {
  const bool wasActive = ToolTransform->IsActiveSelf();
  ToolTransform = ReplaceProp(*ToolTransform, objectToSwap);
  ToolTransform->SetActive(wasActive);
  _cutColliders = ToolTransform->GetAllInChildren<Collider>(Search::IncludeInactive);
  SetCutting(TakeInput);
}

void ScissorsTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  _lastRotationPointUpdate = InputNewSystem.value_or(Pointer::Position());
  _lastMousePosition = Pointer::Position();
  _way = {};
  if (std::exchange(_isFirstTap, false)) Job.As<WeedHarvestingJob>()->NextTutorialState();
  SetCutting(true);
}

void ScissorsTool::PressCanceled() {
  ToolBehaviour::PressCanceled();
  ToolTransform->SetRotation(Quat());
  SetCutting(false);
}

void ScissorsTool::OnPhysicsStep() {
  ToolBehaviour::OnPhysicsStep();
  if (TakeInput) {
    TurnTowards(Pointer::Position());
    MoveWith(Pointer::Position());
  } else {
    ToolTransform->SetEulerAngles(kRestingPose);
  }
  AimAlongSight();
}

void ScissorsTool::TurnTowards(Vec2 pointer) {
  if (Distance(_lastRotationPointUpdate, pointer) < _thresholdForRotationUpdate) return;

  const Vec2 stroke = Normalized(pointer - std::exchange(_lastRotationPointUpdate, pointer));
  const Vec2 aim(stroke.y > kDownstroke ? -stroke.x : stroke.x, stroke.y);
  const float share = Clock::kPhysicsStep * _rotationSpeed;
  _direction = Lerp(_direction, aim, share);

  const float angle = Angle(Vec3(_direction, 0), kRight);
  ToolTransform->SetRotation(Lerp(ToolTransform->Rotation(), Euler(-angle, -90, 0), share));
}

void ScissorsTool::MoveWith(Vec2 pointer) {
  // The pointer moves once a frame, and a slow frame holds more than one step: those after the first go on
  // the frame's way, so that the scissors keep their pace at any frame rate.
  if (pointer != _lastMousePosition || Clock::FrameCount() != _wayFrame) {
    _way = Normalized(pointer - std::exchange(_lastMousePosition, pointer));
    _wayFrame = Clock::FrameCount();
  }
  const Vec3 candidate = ToolTransform->Position() + Vec3(_way, 0) * (_moveSpeed * kCentimetre);
  if (Physics::Raycast({candidate, kForward}, kAreaRayLength, _targetLayer)) MoveToolWithMargin(candidate);
}

void ScissorsTool::AimAlongSight() const {
  // The camera looks down on the plant: a bud behind the stem shows higher up than it is.
  const Quat sight =
      LookRotation(Normalized(ToolTransform->Position() - Camera::Main()->Object().Position()));
  for (const Ref<Collider>& blade : _cutColliders) {
    if (&blade->Object() != ToolTransform.Get()) blade->Object().SetRotation(sight);
  }
}

void ScissorsTool::SetCutting(bool isCutting) const {
  for (const Ref<Collider>& blade : _cutColliders) blade->SetEnabled(isCutting);
  if (const auto animator = ToolTransform->Get<Animator>()) animator->SetBool("isCutting", isCutting);
}

}  // namespace gc
