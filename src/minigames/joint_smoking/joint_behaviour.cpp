/*
 * Turns two values into the look of a burning joint: _remaining, set from outside, drives the
 * burnt shape and the edge, and _inhaleProgress, eased by a routine, drives the ember's glow. Init
 * must come first, as it fetches the material that each physics step writes to.
 */
#include "minigames/joint_smoking/joint_behaviour.h"

#include "foundations/coroutine_controller.h"

namespace gc {
namespace {

constexpr int kBurnShape = 0;
constexpr float kFullWeight = 100;
constexpr int kEmberSlot = 1;
constexpr float kGlowPerSecond = 7;

}  // namespace

GC_COMPONENT(JointBehaviour);

void JointBehaviour::Describe(Fields& fields) {
  fields.Add("smokeType", _smokeType);
  fields.Require("smokeParticle", _smokeParticle);
  fields.Require("skinnedMeshRenderer", _skinnedMeshRenderer);
  fields.Require("referenceEdgeStartPoint", _referenceEdgeStartPoint);
  fields.Require("referenceEdgeFinishPoint", _referenceEdgeFinishPoint);
  fields.Require("edge", _edge);
}

void JointBehaviour::Init() {
  _init = true;
  _weed = _skinnedMeshRenderer->GetMaterial(kEmberSlot);
  _skinnedMeshRenderer->SetBlendShapeWeight(kBurnShape, kFullWeight);
  _remaining = 1;
  CoroutineController::StartCoroutine(SparkingRoutine(), SparkingKey());
}

void JointBehaviour::Inhale(bool state) {
  _inhaling = state;
  if (state) {
    _smokeParticle->Stop();
  } else {
    _smokeParticle->Play();
  }
}

void JointBehaviour::Dispose() {
  // Ends the routine's loop and also holds back OnPhysicsStep, which freezes the look.
  _init = false;
  CoroutineController::StopIfRunning(SparkingKey());
}

Routine JointBehaviour::SparkingRoutine() {
  while (_init) {
    const float direction = _inhaling ? 1 : -1;
    // Fades rather than jumps: at 7 a second, a full change takes about 0.14 seconds. The clamp
    // keeps it fit for the blend of colours below.
    _inhaleProgress = Clamp01(_inhaleProgress + direction * kGlowPerSecond * Clock::kPhysicsStep);
    co_await NextPhysicsStep();
  }
}

void JointBehaviour::OnPhysicsStep() {
  if (!_init) return;

  // With 0.25 remaining this is 0.75: the shape's weight is 75, and the edge is three quarters of
  // the way to the finish point.
  const float burnt = 1 - _remaining;
  _skinnedMeshRenderer->SetBlendShapeWeight(kBurnShape, kFullWeight * burnt);
  _edge->SetPosition(
      Lerp(_referenceEdgeStartPoint->Position(), _referenceEdgeFinishPoint->Position(), burnt));

  SceneObject& smoke = _smokeParticle->Object();
  smoke.LookAt(smoke.Position() + kUp);
  _weed->SetColor("_EmissionColor", Lerp(kBlack, kWhite, _inhaleProgress));
  _weed->SetFloat("_Metallic", _inhaleProgress);
}

}  // namespace gc
