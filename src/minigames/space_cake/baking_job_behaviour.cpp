/*
 * Bakes for as long as the heat is held and judges the cakes on release. Turn and Stop flip
 * `_turning`; while it is set, OnUpdate adds to `_timeElapsed` and advances the dial and the
 * browning on the manual clock, so both stand still between holds. Stop compares the total with
 * the two limits, and Complete leaves the verdict in the minigame's FailState for a later job.
 */
#include "minigames/space_cake/baking_job_behaviour.h"

#include "engine/particles/particle_system.h"

namespace gc {
namespace {

constexpr float kBakedAfter = 0.9f;
constexpr float kBurntAfter = 1.7f;
constexpr Vec3 kDialTurn{-240, 0, 0};
constexpr float kDialSeconds = 3;
constexpr float kBrowningSeconds = 2.3f;
constexpr float kBlendPerSecond = 0.5f;
constexpr float kDisplayDelay = 2;

}  // namespace

GC_COMPONENT(BakingJobBehaviour);

void BakingJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("cakeAnimator", _cakeAnimator);
  fields.Require("cakeRenderers", _cakeRenderers);
  fields.Require("destinationColor", _destinationColor);
  fields.Require("dial", _dial);
  fields.Require("heatUI", _heatUI);
  fields.Require("arrow", _arrow);
  fields.Require("tutorialPoint", _tutorialPoint);
  fields.Add("hapticInterval", _hapticInterval);
}

void BakingJobBehaviour::Activate() {
  _heating = {Tween::LocalRotate(_dial, kDialTurn, kDialSeconds, RotateMode::LocalAxisAdd)};
  for (const Ref<MeshRenderer>& cake : _cakeRenderers) {
    // The ease keeps the cakes pale for long: after 0.9 of the 2.3 seconds the colour has gone
    // about 2% of the way, and at 1.7 seconds about 30%.
    _heating.push_back(Tween::MaterialColor(cake, cake->GetMaterial(), _destinationColor, kBrowningSeconds)
                           .SetEase(Ease::InQuart));
  }
  for (const Tween& tween : _heating) tween.SetClock(TweenClock::Manual);

  // The job may be over before the delay is, and then this must not bring the display back.
  After(kDisplayDelay, [this] { ShowHeat(!IsCompleted()); });
  _pulse.Start(VibrationIntensity::Soft, _hapticInterval, [this] { return _turning; });
  JobBehaviour::Activate();
  ActivateTutorial.Raise();
  _minigame = SpaceCakeMinigame::Current();
}

void BakingJobBehaviour::Complete(bool success) {
  // `_timeElapsed` stays above the limit after the end, so another release would come here again
  // and must not judge twice.
  if (IsCompleted()) return;

  _pulse.Stop();
  ShowHeat(false);
  for (const Tween& tween : _heating) tween.Kill();
  // FailState receives true for a good bake and false for a burnt one.
  _minigame->FailState = success;
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> BakingJobBehaviour::GetTutorialData() const {
  return TutorialData{.TutorialText = "Hold To Adjust Heat",
                      .TutorialSpritePositions = {_tutorialPoint->Position()},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -820};
}

void BakingJobBehaviour::Turn() {
  _turning = true;
  EndHint();
}

void BakingJobBehaviour::Stop() {
  _turning = false;
  // A release at 0.5 seconds does nothing and the next hold goes on from there; at 1.2 it
  // succeeds, at 2.0 it fails. Exactly 1.7 still succeeds.
  if (_timeElapsed > kBakedAfter) Complete(_timeElapsed <= kBurntAfter);
}

void BakingJobBehaviour::OnUpdate() {
  if (!_turning) return;

  for (ManualAnimationAnimator& rising : _cakeAnimator) rising.Animate(*this);
  _timeElapsed += Clock::Delta();
  Tween::AdvanceManualClock(Clock::Delta());
  for (const Ref<MeshRenderer>& cake : _cakeRenderers) {
    // The blend is 0.45 when the cakes stop being raw and reaches its cap of 1 after 2 seconds of
    // heat.
    cake->GetMaterial()->SetFloat("_Blend", Clamp01(_timeElapsed * kBlendPerSecond));
    const Ref<ParticleSystem> smoke = cake->Object().GetInChildren<ParticleSystem>();
    if (_timeElapsed > kBurntAfter && !smoke->IsPlaying()) smoke->Play();
  }
}

void BakingJobBehaviour::ShowHeat(bool shown) const {
  _arrow->SetActive(shown);
  _heatUI->SetActive(shown);
}

}  // namespace gc
