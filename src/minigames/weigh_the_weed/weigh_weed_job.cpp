/*
 * Carries the picked jar to the scale, tilts it while the finger is down and ends with the scale's
 * verdict. The jar comes with the WeedJarPicked event, which must precede Activate. Activate
 * starts the carry, takes input and raises the required weight; once the carry ends, OpenJar lets
 * a hold tilt the jar. Buds that leave the jar feed the progress bar, while the scale weighs what
 * lands in its own trigger, so the two weights can differ.
 */
#include "minigames/weigh_the_weed/weigh_weed_job.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "game/loaders/level_loading_behaviour.h"
#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"
#include "minigames/weigh_the_weed/scale_behaviour.h"

namespace gc {
namespace {

constexpr float kCarrySeconds = 2;
constexpr float kLeanSeconds = 1;
constexpr float kTurnBackSeconds = 0.4f;
constexpr Vec3 kTiltStep{0, 0, 1};    ///< Degrees in the time of a physics step.
constexpr float kLastBudSeconds = 2;  ///< For the last bud to land.

}  // namespace

GC_COMPONENT(WeighWeedJob);

void WeighWeedJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("weedWeighStartPoint", _weedWeighStartPoint);
  fields.Require("weedWeighSpillPoint", _weedWeighSpillPoint);
}

void WeighWeedJob::OnCreate() {
  JobBehaviour::OnCreate();
  // Activate already uses the jar, so subscribing there would be too late.
  PickTheWeedJarJob::WeedJarPicked.Add(this, [this](Ref<WeedJarBehaviour> jar) { _pickedJar = jar; });
}

void WeighWeedJob::Activate() {
  _levelData = LevelDataOf<WeedLevelData>(*this);
  if (!_levelData) Fail("the level has no weed loader");
  _scaleBehaviour = Scene::Find<ScaleBehaviour>();
  _scaleBehaviour->WeighFinished.Add(this, &WeighWeedJob::OnWeighFinished);
  HorizontalScaleBar::ToggleScaleBar(true);
  TakeJar();

  // The tap that picked the jar may still be down, and would put the hint away before it showed. A popup
  // takes the input away without a release, and the jar would empty itself behind it.
  InputController::TakeOnceFingerLifts(this, {.pressed = {this, &WeighWeedJob::PressPerformed},
                                              .released = {this, &WeighWeedJob::PressCanceled},
                                              .releasesWhenCutOff = true});

  // Raised after WeighFinished has its listener, because the scale judges from this moment on.
  StartScale.Raise(RequiredWeight());
  JobBehaviour::Activate();
  ActivateTutorial.Raise();
}

void WeighWeedJob::Complete(bool success) {
  // Ends a hold that is still going, so that OnUpdate stops tilting and an open jar turns back to
  // its rest.
  PressCanceled();
  InputController::Release(this);
  HorizontalScaleBar::ToggleScaleBar(false);
  _pickedJar->WeedTriggerExit.RemoveAll(this);
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> WeighWeedJob::GetTutorialData() const {
  return TutorialData{.TutorialText = "Hold And Release",
                      .TutorialSpritePositions = {_weedWeighStartPoint->Position()},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -525};
}

void WeighWeedJob::TakeJar() {
  _pickedJar->Object().SetParent(Object());
  _pickedJar->WeedTriggerExit.Add(this, &WeighWeedJob::OnBudLeftJar);
  _pickedJar->CanFireTriggerExitEvent = true;

  for (const auto& buds : {_pickedJar->GetAdditionalBudsInsideJar(), _pickedJar->GetBudsInsideJar()}) {
    for (const Ref<SceneObject>& bud : buds) {
      // A kinematic body ignores gravity, so the buds would not fall out of the tilted jar.
      bud->Get<RigidBody>()->SetKinematic(false);
      bud->SetActive(true);
      _unpouredBuds.push_back(bud);
    }
  }

  Tween::Move(_pickedJar, _weedWeighStartPoint->Position(), kCarrySeconds);
  Tween::Rotate(_pickedJar, _weedWeighStartPoint->Rotation(), kCarrySeconds)
      .OnComplete(this, &WeighWeedJob::OpenJar);
}

void WeighWeedJob::OpenJar() {
  _pickedJar->OpenCap({}, true);
  // Until now a press only set _userTouching. A finger that is still down starts the tilt with the
  // next update.
  _takeInput = true;
  Tween::Rotate(_pickedJar, _weedWeighSpillPoint->Rotation(), kLeanSeconds);
}

void WeighWeedJob::OnUpdate() {
  if (!_userTouching || !_takeInput) return;

  // Each update aims one step beyond the present angle, so the previous tween has to go first, and
  // with it any lean still under way. The speed is at most one degree per physics step: a hold of
  // 30 steps turns the jar by up to 30 degrees. Linear easing keeps that speed even, though the
  // tweens are cut short.
  Tween::KillAll(_pickedJar);
  Tween::Rotate(_pickedJar, _pickedJar->Object().EulerAngles() + kTiltStep, Clock::kPhysicsStep)
      .SetEase(Ease::Linear);
}

void WeighWeedJob::PressPerformed() {
  EndHint();
  _userTouching = true;
}

void WeighWeedJob::PressCanceled() {
  _userTouching = false;
  // On its way to the scale the jar is the carry's to turn.
  if (_takeInput) Tween::LocalRotate(_pickedJar, _weedWeighSpillPoint->Rotation(), kTurnBackSeconds);
}

void WeighWeedJob::OnBudLeftJar(SceneObject& bud) {
  if (std::erase(_unpouredBuds, Ref<SceneObject>(bud)) == 0) return;  // The jar's rim has caught it up again.

  _currentWeight += ScaleBehaviour::WeightOf(bud);
  UpdateProgress.Raise(RequiredWeight(), _currentWeight);
  // If the scale has decided by the end of this wait, StopWaiting changes nothing.
  if (_unpouredBuds.empty()) AfterScaled(kLastBudSeconds, [this] { _scaleBehaviour->StopWaiting(); });
}

void WeighWeedJob::OnWeighFinished(bool isWeighOk, float weight) {
  Log::Info("completed with{}", isWeighOk ? "True" : "False");
  WeighedWeedAmount.Raise(weight);
  // The leniency touches only the job's result. With 5 grams required and 7 on the scale,
  // listeners are still told 7, and the job succeeds only if CanGiveWrongWeed is set.
  Complete(isWeighOk || _levelData->CanGiveWrongWeed);
}

}  // namespace gc
