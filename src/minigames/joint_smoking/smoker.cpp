/*
 * Runs the smoking from the first press to the dance. Input handlers merely set the holding flag,
 * the joint and the animator; a keyed coroutine reads that flag at each physics step, burns the
 * joint, moves the meter and updates both gauges. A dizzy spell replaces that coroutine with one
 * that drains the meter, and starts it again at the end. Initialize has to come before any input
 * is handled, and Dispose ends the smoking, the haptics and the input.
 */
#include "minigames/joint_smoking/smoker.h"

#include "engine/tween/tween.h"
#include "foundations/coroutine_controller.h"
#include "game/flow/game_controller.h"
#include "game/input/input_controller.h"
#include "game/jobs/level_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "ui/screens/widgets/horizontal_progress_bar.h"
#include "ui/screens/widgets/vertical_progress_bar.h"

namespace gc {
namespace {

// Per second.
constexpr float kHighIncrementAmount = 0.3f;
// A full meter takes about 3.3 s to empty, 1 / 0.3.
constexpr float kHighDecrementAmount = 0.3f;
// Drawing without a break reaches the stub after about 4.95 s, (1 - 0.01) / 0.2, when a meter that
// began at 0 has long been full.
constexpr float kSmokeInhaleAmount = 0.2f;

constexpr float kStub = 0.01f;  ///< With less than this left, the joint is done.
constexpr float kDrawDelay = 0.3f;
constexpr float kDizzySeconds = 2;
constexpr float kHapticInterval = 0.2f;
constexpr int kSmokingLayer = 1;
constexpr float kPushedChairZ = -1;
constexpr float kChairSeconds = 0.2f;

/// Particles a second, in the order of the gauge's area types.
constexpr float kExhaleRates[] = {5, 30, 100, 200};

}  // namespace

GC_COMPONENT(Smoker);

void Smoker::Describe(Fields& fields) {
  fields.Require("joint", _joint);
  fields.Require("animator", _animator);
  fields.Require("polyIK", _polyIK);
  fields.Require("blowSmokeParticle", _blowSmokeParticle);
  fields.Require("dizzyParticle", _dizzyParticle);
  fields.Require("chair", _chair);
}

void Smoker::Initialize() {
  HighProgress = 0;
  RemainingSmokeProgress = 1;
  _isDisposed = false;
  _joint->Init();
  _animator->SetFloat("SmokeType", static_cast<float>(_joint->SmokeType()));

  InputController::Take(this, {.pressed = {this, &Smoker::PressPerformed},
                               .released = {this, &Smoker::PressCanceled},
                               .releasesWhenCutOff = true});
  CoroutineController::StartCoroutine(SmokeRoutine(), SmokeKey());
  _pulse.Start(VibrationIntensity::Hard, kHapticInterval, [this] { return _isHolding; });
}

void Smoker::Dispose() {
  _isDisposed = true;
  CoroutineController::StopIfRunning(SmokeKey());
  CoroutineController::StopIfRunning(InputKey());
  _pulse.Stop();
  _isHolding = false;
  InputController::Release(this);
}

void Smoker::PressPerformed() {
  // The draw waits under InputKey so that an early lift can cancel it, while the inhale animation
  // starts at once.
  if (!CoroutineController::IsCoroutineRunning(InputKey())) {
    CoroutineController::DoAfterGivenTime(kDrawDelay, {this, &Smoker::StartDrawing}, InputKey(),
                                          /*overrideIfExists=*/false, /*ignoreTimeScale=*/false);
  }
  _animator->SetTrigger("Inhale");
  _animator->SetBool("Inhaling", true);
}

void Smoker::StartDrawing() {
  // The current job must implement IHasTutorial, since the result of the cast is used unchecked.
  if (std::exchange(_isFirstPress, false)) {
    const Ref<JobBehaviour> job = GameController::Instance()->CurrentLevel->CurrentJob();
    job.As<IHasTutorial>()->EndHint();
  }
  _isHolding = true;
  _joint->Inhale(true);
}

void Smoker::PressCanceled() {
  // A tap shorter than kDrawDelay is cancelled here before StartDrawing runs: it burns nothing and
  // leaves the hint up, but smoke is still blown out.
  CoroutineController::StopIfRunning(InputKey());
  _isHolding = false;
  _joint->Inhale(false);
  _animator->SetBool("Inhaling", false);
  BlowSmoke();
}

Routine Smoker::SmokeRoutine() {
  for (;;) {
    if (_isHolding) {
      RemainingSmokeProgress = Clamp01(RemainingSmokeProgress - kSmokeInhaleAmount * Clock::kPhysicsStep);
      _joint->SetRemaining(RemainingSmokeProgress);
      // The step that reaches the stub leaves before the gauges are updated.
      if (RemainingSmokeProgress < kStub) break;
    }
    ChangeHigh(_isHolding ? kHighIncrementAmount : -kHighDecrementAmount);
    HorizontalProgressBar::UpdateValue(1 - RemainingSmokeProgress);
    co_await NextPhysicsStep();
  }
  BlowSmoke();
  Dance();
}

void Smoker::ChangeHigh(float perSecond) {
  HighProgress = Clamp01(HighProgress + perSecond * Clock::kPhysicsStep);
  VerticalProgressBar::UpdateValue(HighProgress, Ease::Linear);
}

void Smoker::BlowSmoke() {
  // The area comes from the gauge, so the rate follows the value last shown there. Its type is the
  // index into the rates, and a fifth type would read past the end.
  _blowSmokeParticle->SetRate(kExhaleRates[static_cast<int>(VerticalProgressBar::GetArea().AreaType)]);
  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  _blowSmokeParticle->Play();
}

void Smoker::BeDizzy() {
  BlowSmoke();
  ToggleDizzy(true);
  // Left running, the smoking loop would move the meter in the same steps as DizzyRoutine. Presses
  // are still handled meanwhile, so _isHolding is up to date when the loop returns.
  CoroutineController::StopIfRunning(SmokeKey());
  CoroutineController::StartCoroutine(DizzyRoutine());
}

Routine Smoker::DizzyRoutine() {
  // Two seconds take 0.6 off the meter: 0.9 sinks to 0.3, and 0.5 stops at 0.
  for (float left = kDizzySeconds; left > 0; left -= Clock::kPhysicsStep) {
    ChangeHigh(-kHighDecrementAmount);
    co_await NextPhysicsStep();
  }
  // This routine has no key for Dispose to stop it by, so the flag keeps it from reviving the
  // smoking afterwards. The second check prevents two smoking loops when dizzy spells overlap.
  if (!_isDisposed && !CoroutineController::IsCoroutineRunning(SmokeKey()))
    CoroutineController::StartCoroutine(SmokeRoutine(), SmokeKey());
  ToggleDizzy(false);
}

void Smoker::ToggleDizzy(bool dizzy) {
  _animator->SetBool("Dizzy", dizzy);
  _polyIK->leftHandIk = _polyIK->rightHandIk = dizzy;
  if (dizzy) {
    _dizzyParticle->Play();
  } else {
    _dizzyParticle->Stop();
  }
}

void Smoker::Dance() {
  // The joint can run out while the finger is still down, so the inhaling is ended here without
  // waiting for the lift.
  _joint->Inhale(false);
  _animator->SetBool("Dance", true);
  _animator->SetLayerWeight(kSmokingLayer, 0);
  Tween::LocalMoveZ(_chair, kPushedChairZ, kChairSeconds);
  _joint->Object().SetActive(_joint->SmokeType() == SmokeType::Default);
  Completed.Raise(true);
}

}  // namespace gc
