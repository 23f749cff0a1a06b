/*
 * Offers one verdict of the age check and hands it to the job when pressed. Activate ties the
 * button to a job, whose customer's arrival opens it; OnUpdate then looks for a press, calls
 * NextCustomer and clears the screen. CanPress is the gate between the two.
 */
#include "minigames/age_check/age_control_button_behaviour.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "minigames/age_check/age_control_screen_controller.h"
#include "minigames/age_check/take_order_with_age_job.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr float kReach = 100;
constexpr float kCapTravel = 0.05f;

}  // namespace

GC_COMPONENT(AgeControlButtonBehaviour);

void AgeControlButtonBehaviour::Describe(Fields& fields) { fields.Require("success", _success); }

void AgeControlButtonBehaviour::OnCreate() {
  // Read before the button shrinks, since opening scales back to it.
  _initialScale = Object().LocalScale();
  ButtonAnimation(false);
}

void AgeControlButtonBehaviour::Activate(TakeOrderWithAgeJob& job) {
  _job = job;
  job.CustomerReachedLastPoint.Add(this, [this] { ButtonAnimation(true); });
  InputController::Instance()->ToggleInput(true);
}

void AgeControlButtonBehaviour::OnDisable() {
  if (_job) _job->CustomerReachedLastPoint.RemoveAll(this);
}

void AgeControlButtonBehaviour::OnUpdate() {
  // A wrong verdict sets Finished only after a delay; until then CanPress, closed at once, keeps
  // out a second press.
  if (!CanPress || !_job || _job->Finished || !IsPressed()) return;

  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  _job->NextCustomer(_success);
  PlayAnim();
  ButtonAnimation(false);
  AgeControlScreenController::Instance()->ResetScreen();
}

bool AgeControlButtonBehaviour::IsPressed() const {
  if (!Pointer::WentDown() || !InputController::Instance()->IsEnabled()) return false;

  const std::optional<RaycastHit> hit = Physics::Raycast(PointerRay(), kReach, LayerMask::Of("PosKeys"));
  return hit && &hit->Object() == &Object();
}

void AgeControlButtonBehaviour::ButtonAnimation(bool open) {
  CanPress = open;
  Tween::Scale(Object(), open ? _initialScale : Vec3(), 0.3f);
}

void AgeControlButtonBehaviour::PlayAnim() const {
  // Two yoyo loops: from y 0.30 the cap goes to 0.25 and back.
  SceneObject& cap = Object().Child(0);
  Tween::LocalMoveY(cap, cap.LocalPosition().y - kCapTravel, 0.2f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace gc
