/*
 * Turns stirring into progress. Mix moves the swirl and steps the pot's animator, which reports
 * back to OnAnimated; that advances the melting tweens and the bar, and completes the job at full
 * progress. Stop merely clears `_pressed`, which silences the haptic pulse; the melting halts
 * because no further steps come. The pot must be known before Activate, which hands it the
 * callback.
 */
#include "minigames/space_cake/mixing_job_behaviour.h"

#include "ui/screens/widgets/horizontal_progress_bar.h"

namespace gc {
namespace {

constexpr float kSwirlEndHeight = 0.012f;
constexpr float kSwirlDelay = 0.2f;
constexpr float kSwirlGrowSeconds = 0.2f;
constexpr float kBudPieceSeconds = 1.5f;

}  // namespace

GC_COMPONENT(MixingJobBehaviour);

void MixingJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("destinationMaterial", _destinationMaterial);
  fields.Require("mixSphere", _mixSphere);
  fields.Require("mixSphereRenderer", _mixSphereRenderer);
  fields.Add("chocolatesParent", _chocolatesParent);
  fields.Add("budPiece", _budPiece);
  fields.Require("tutorialPoint", _tutorialPoint);
  fields.Add("cookingPotBehaviour", _cookingPotBehaviour);
  fields.Add("animationDuration", _animationDuration);
  fields.Add("animationKey", _animationKey);
  fields.Add("hapticInterval", _hapticInterval);
}

void MixingJobBehaviour::Activate() {
  JobBehaviour::Activate();
  PrepareMelting();
  ActivateTutorial.Raise();
  _pulse.Start(VibrationIntensity::Soft, _hapticInterval, [this] { return _pressed; });
}

void MixingJobBehaviour::PrepareMelting() {
  const Color color = _destinationMaterial->GetColor();
  // The pot and the tweens below share one duration and one colour, so that the contents and the
  // swirl finish together.
  _cookingPotBehaviour->ActivateAnimator(_animationDuration, _animationKey, color,
                                         {this, &MixingJobBehaviour::OnAnimated});

  _melting = {
      Tween::MaterialColor(_mixSphereRenderer, _mixSphereRenderer->GetMaterial(), color, _animationDuration),
      Tween::LocalMoveY(_mixSphere, kSwirlEndHeight, _animationDuration)};
  if (_chocolatesParent) {
    for (const Ref<SceneObject>& chocolate : _chocolatesParent->Children()) {
      // The ease holds the shrinking back: halfway through, a piece has lost an eighth of its
      // size, and most of the melting shows near the end.
      _melting.push_back(Tween::Scale(chocolate, 0, _animationDuration).SetEase(Ease::InCubic));
    }
  }
  // On the manual clock these wait for OnAnimated to advance them, so they pause whenever the
  // stirring does.
  for (const Tween& tween : _melting) tween.SetClock(TweenClock::Manual);
}

void MixingJobBehaviour::Complete(bool success) {
  if (IsCompleted()) return;

  _pulse.Stop();
  _cookingPotBehaviour->Dispose();
  // Rounding can leave these a hair short of their end, on a clock that the baking advances again.
  for (const Tween& tween : _melting) tween.Kill(true);
  _mixSphere->SetLocalScale(0);
  HorizontalProgressBar::Stop();
  if (_budPiece) {
    _budPiece->SetActive(true);
    Tween::LocalMove(_budPiece, Vec3(), kBudPieceSeconds);
  }
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> MixingJobBehaviour::GetTutorialData() const {
  return TutorialData{.TutorialText = "Drag To Mix",
                      .TutorialSpritePositions = {_tutorialPoint->Position()},
                      .Animation = TutorialHandAnimation::SwipeContinuously,
                      .TextPosition = -825};
}

void MixingJobBehaviour::UpdateReference(SceneObject& object) {
  // An object without a pot leaves the present reference as it is.
  if (const auto pot = object.Get<CookingPotBehaviour>()) _cookingPotBehaviour = pot;
}

void MixingJobBehaviour::Mix(Vec3 destination) {
  // The exchange lets the first step alone start the growth. Mix runs once for each step of
  // stirring, and would otherwise start a new tween every time.
  if (!std::exchange(_mixing, true)) Tween::Scale(_mixSphere, 1, kSwirlGrowSeconds).SetDelay(kSwirlDelay);

  _pressed = true;
  EndHint();
  // The height is kept because a melting tween is moving it; taking the spoon's y would undo that.
  _mixSphere->SetPosition({destination.x, _mixSphere->Position().y, destination.z});
  _cookingPotBehaviour->AnimatorAnimate();
}

void MixingJobBehaviour::ActivateBar() { HorizontalProgressBar::Activate(); }

void MixingJobBehaviour::OnAnimated(float progress) {
  SetProgress(progress);
  // The manual clock is shared, so this moves whatever tweens are on it, not just those in
  // `_melting`.
  Tween::AdvanceManualClock(Clock::Delta());
  HorizontalProgressBar::UpdateValue(Progress());
  // Comes last, because Complete stops the bar and kills the tweens that the lines above advance.
  if (Progress() >= 1) Complete(true);
}

}  // namespace gc
