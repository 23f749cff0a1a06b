/*
 * Has the player drag a burning lighter to the bowl until it catches. UpdateReference finds the
 * bowl and the water, then Activate flies the lighter in and takes the input only after it has
 * arrived. From there `_input` links the parts: a press sets it and lights the flame, and
 * OnLateUpdate moves the lighter only while it is set. The bowl's trigger announces LitUp, upon
 * which OnLitUp makes the water bubble, draws the lighter back and completes the job after a
 * pause.
 */
#include "minigames/bong_hit/light_the_fire_job.h"

#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "minigames/bong_hit/bong_behaviour.h"
#include "minigames/bong_hit/bong_lit_trigger_behaviour.h"

namespace gc {
namespace {

constexpr float kHintDrop = 0.3f;
constexpr float kArriveSeconds = 1;
constexpr Vec3 kRetreat{0, 0, -1};
constexpr float kRetreatSeconds = 2;

constexpr float kBubblingTurbulence = 0.115f;
constexpr float kBubblingFrequency = 8.35f;
constexpr float kBubblingSpeed = 2;
constexpr float kBubblingSeconds = 3;

}  // namespace

GC_COMPONENT(LightTheFireJob);

void LightTheFireJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("lighter", _lighter);
  fields.Require("lighterInitialPoint", _lighterInitialPoint);
  fields.Add("moveSpeed", _moveSpeed);
}

void LightTheFireJob::OnCreate() {
  JobBehaviour::OnCreate();
  _lighterParticle = _lighter->GetInChildren<ParticleSystem>();
}

void LightTheFireJob::UpdateReference(SceneObject& bong) {
  _bong = bong.GetInChildren<LiquidVolume>();
  _lighterTarget = bong.GetInChildren<BongLitTriggerBehaviour>()->Object();

  const BongBehaviour& offsets = *bong.Get<BongBehaviour>();
  Shift(*_lighterInitialPoint, offsets.offsetPipePoint);
  // The camera takes its height from the pipe and its depth from the top of the bong, and gets no
  // sideways shift.
  Shift(JobVcam->Object(), {0, offsets.offsetPipePoint.y, offsets.offsetTopPoint.z});
}

void LightTheFireJob::Activate() {
  JobBehaviour::Activate();
  // LitUp is static and so shared by all triggers. Listening once means that the ending is
  // scheduled once.
  BongLitTriggerBehaviour::LitUp.AddOnce(this, &LightTheFireJob::OnLitUp);

  _tutorialData = TutorialData{.TutorialText = "Drag to Light",
                               .TutorialSpritePositions = {_lighterTarget->Position() - kUp * kHintDrop},
                               .Animation = TutorialHandAnimation::SwipeContinuously,
                               .TextPosition = -610,
                               .HasPositionOffset = true};
  ActivateTutorial.Raise();
  TutorialController::TutorialStarted.Add(this, [this] { _tutorialActivated = true; });

  Tween::Move(_lighter, _lighterInitialPoint->Position(), kArriveSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] {
        // MovePerformed is not hooked up and `_input` stays false until TakeInput has run, so
        // earlier finger movement neither drags the lighter nor ends the hint.
        After(Clock::kPhysicsStep, [this] { AfterFingerLifts({this, &LightTheFireJob::TakeInput}); });
      });
}

void LightTheFireJob::Complete(bool success) {
  // Without this, a hint started for a later job would still set the flag here.
  TutorialController::TutorialStarted.RemoveAll(this);
  InputController::Release(this);
  // A finger that is still down holds the lighter on, and puts the flame out when it lifts.
  if (_input) AfterFingerLifts({this, [this] { SetPressed(false); }});
  JobBehaviour::Complete(success);
}

void LightTheFireJob::TakeInput() {
  InputController::Take(this, {.pressed = {this, [this] { SetPressed(true); }},
                               .moved = {this, &LightTheFireJob::MovePerformed},
                               .released = {this, [this] { SetPressed(false); }},
                               .releasesWhenCutOff = true});
}

// Sets the flag and the flame together, so the lighter follows the finger while it burns.
// ToggleFire alone changes only the flame.
void LightTheFireJob::SetPressed(bool pressed) {
  _input = pressed;
  ToggleFire(pressed);
}

void LightTheFireJob::ToggleFire(bool on) {
  // The bowl's trigger reacts to colliders, not to particles. Left on, the collider could light
  // the bowl with no flame to be seen.
  _lighterParticle->Get<Collider>()->SetEnabled(on);
  if (on) {
    _lighterParticle->Play();
  } else {
    _lighterParticle->Stop();
  }
}

void LightTheFireJob::MovePerformed() {
  // The exchange clears the flag as it reads it, so a drag of many moves ends the hint once.
  if (std::exchange(_tutorialActivated, false)) EndHint();
}

void LightTheFireJob::OnLateUpdate() {
  if (!_input) return;

  const auto hit = Physics::Raycast(PointerRay(), kInfinity, ~LayerMask::Of("IgnoreParticleCollision"));
  // Covers a fixed share of the remaining way. Were the physics step 0.02, a speed of 5 would give
  // 0.1, and a gap of 1 would shrink to 0.9, then 0.81. A ray that hits nothing leaves the lighter
  // where it is.
  if (hit) _lighter->SetPosition(Lerp(_lighter->Position(), hit->point, Clock::kPhysicsStep * _moveSpeed));
}

void LightTheFireJob::OnLitUp() {
  _bong->SetTurbulence2(kBubblingTurbulence);
  _bong->SetFrequency(kBubblingFrequency);
  _bong->SetSpeed(kBubblingSpeed);
  Tween::Move(_lighter, _lighter->Position() + kRetreat, kRetreatSeconds);
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  // The three seconds outlast the two-second retreat, which leaves a second of bubbling with the
  // lighter at rest.
  After(kBubblingSeconds, [this] { Complete(true); });
}

}  // namespace gc
