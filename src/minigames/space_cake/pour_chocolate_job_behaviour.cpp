/*
 * Tips the jar while the finger is down, turns it back on release, and counts the pieces that
 * enter the trigger. There are two ways to finish: more than 60 pieces at any moment, or more than
 * 40 once the jar has turned back. Input is taken after the jar has arrived and the finger has
 * lifted, and is given back in Complete.
 */
#include "minigames/space_cake/pour_chocolate_job_behaviour.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr std::string_view kChocolateTag = "Chocolate";
constexpr int kEnoughOnRelease = 40;
constexpr int kEnoughAtOnce = 60;
constexpr float kArriveSeconds = 1.5f;
constexpr float kTipSeconds = 1.8f;
constexpr float kTurnBackSeconds = 1.2f;

}  // namespace

GC_COMPONENT(PourChocolateJobBehaviour);

void PourChocolateJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("jar", _jar);
  fields.Require("startPoint", _startPoint);
  fields.Require("pourPoint", _pourPoint);
  fields.Require("chocolatesParent", _chocolatesParent);
}

void PourChocolateJobBehaviour::Activate() {
  // Cleared before the job starts, since FinishWhenMoreThan does nothing while it is set.
  _finished = false;
  _jar->SetRotation(_startPoint->Rotation());
  Tween::LocalMove(_jar, _startPoint->LocalPosition(), kArriveSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this] {
        // A finger still down from the grinding would pour at once and put the hint away.
        AfterFingerLifts({this, &PourChocolateJobBehaviour::SubscribeToInput});
      });

  JobBehaviour::Activate();
  ActivateTutorial.Raise();
}

void PourChocolateJobBehaviour::Complete(bool success) {
  // This also clears `_pressed`, so OnUpdate no longer tries to end the hint.
  UnSubscribeToInput();
  _jar->SetActive(false);
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> PourChocolateJobBehaviour::GetTutorialData() const {
  const Camera& camera = *Camera::Main();
  return TutorialData{
      .TutorialText = "Hold To Pour",
      .TutorialSpritePositions = {camera.ViewportToWorldPoint({0.5f, 0.2f, camera.Object().Position().z})},
      .Animation = TutorialHandAnimation::Tap,
      .TextPosition = -800};
}

void PourChocolateJobBehaviour::SubscribeToInput() {
  InputController::Take(this, {.pressed = {this, &PourChocolateJobBehaviour::PressPerformed},
                               .released = {this, &PourChocolateJobBehaviour::PressCanceled}});
}

void PourChocolateJobBehaviour::UnSubscribeToInput() {
  _pressed = false;
  InputController::Release(this);
}

void PourChocolateJobBehaviour::PressPerformed() {
  _pressed = true;
  // The turn back may still be running, and two tweens would fight over the jar's rotation.
  Tween::KillAll(_jar);
  Tween::Rotate(_jar, _pourPoint->Rotation(), kTipSeconds);
}

void PourChocolateJobBehaviour::PressCanceled() {
  _pressed = false;
  Tween::KillAll(_jar);
  // The count is judged when the jar is back, so pieces that land during those 1.2 seconds still
  // help. With 41 the job ends; with 40 the player has to pour again.
  Tween::Rotate(_jar, _startPoint->Rotation(), kTurnBackSeconds).OnComplete(this, [this] {
    FinishWhenMoreThan(kEnoughOnRelease);
  });
}

void PourChocolateJobBehaviour::OnTriggerEnter(Collider& other) {
  // A piece that bounces out of the trigger and back is still one piece.
  SceneObject& piece = other.Object();
  if (piece.Tag() != kChocolateTag || piece.Parent() == _chocolatesParent) return;

  // The new parent is the mark that the test above looks for, so the move and the count belong
  // together.
  piece.SetParent(_chocolatesParent);
  ++_chocolateCount;
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
}

void PourChocolateJobBehaviour::OnUpdate() {
  if (_pressed) EndHint();
  // Checked each frame, even with the finger down, so that a long pour ends by itself at the 61st
  // piece.
  FinishWhenMoreThan(kEnoughAtOnce);
}

void PourChocolateJobBehaviour::FinishWhenMoreThan(int pieces) {
  // Both the frame check and the end of the turn back lead here, and Complete has no guard of its
  // own, so `_finished` keeps the job from completing twice.
  if (_finished || _chocolateCount <= pieces) return;

  _finished = true;
  Tween::KillAll(_jar);
  Complete(true);
}

}  // namespace gc
