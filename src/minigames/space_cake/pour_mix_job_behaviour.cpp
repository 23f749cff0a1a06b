/*
 * Fills the caps one after another, with `_current` as the index into both the caps and their
 * animators. AwaitTap opens a cap for pouring, Pour tips the pot, and OnUpdate then steps the
 * cap's animator until OnAnimated sees it full. Complete either sends the pot on to the next cap,
 * which leads back to AwaitTap, or ends the job after the last.
 */
#include "minigames/space_cake/pour_mix_job_behaviour.h"

#include "minigames/props/cooking_pot_behaviour.h"

namespace gc {
namespace {

constexpr float kApproachSeconds = 2;
constexpr float kMoveSeconds = 1;
constexpr float kFunnelHeight = 1;

}  // namespace

GC_COMPONENT(PourMixJobBehaviour);

void PourMixJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("caps", _caps);
  fields.Require("capAnimator", _capAnimator);
  fields.Add("useAlembic", _useAlembic);
  fields.Add("pouringAnimator", _pouringAnimator);
  fields.Require("fluidParticle", _fluidParticle);
  fields.Add("cookingPot", _cookingPot);
  fields.Require("funnel", _funnel);
  fields.Require("tutorialPoint", _tutorialPoint);
  fields.Add("hapticInterval", _hapticInterval);
  fields.AfterRead([this] {
    // One index serves both lists, and Activate takes the first animator without a check, so
    // neither an empty list nor unequal lengths can be allowed.
    if (_caps.empty() || _caps.size() != _capAnimator.size())
      Fail("there must be caps, and a capAnimator for each");
  });
}

void PourMixJobBehaviour::Activate() {
  _capAnimator.front().Reset();
  JobBehaviour::Activate();

  _funnel->SetPosition(FunnelPlace());
  _isMoving = true;
  BringPot(kApproachSeconds).OnComplete(this, &PourMixJobBehaviour::LowerFunnel);
  ActivateTutorial.Raise();
  _pulse.Start(VibrationIntensity::Soft, _hapticInterval, [this] { return _animate; });
}

void PourMixJobBehaviour::Complete(bool success) {
  // True only after the last cap, so this does not block the calls that finish the earlier ones.
  if (IsCompleted()) return;

  _animate = false;
  // Undoes the subscription made in AwaitTap, so that a full cap no longer reports here.
  _capAnimator[_current].Animated.RemoveAll(this);
  Current(CapPart::Empty).SetActive(false);
  Current(CapPart::Filled).SetActive(true);
  // With three caps, indices 0 and 1 go on to the next, while at index 2 the test is 3 < 3 and the
  // job ends.
  if (_current + 1 < std::ssize(_caps)) {
    GoToNextCap();
    return;
  }

  _pulse.Stop();
  _cookingPot->SetActive(false);
  _funnel->SetActive(false);
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> PourMixJobBehaviour::GetTutorialData() const {
  return TutorialData{.TutorialText = "Tap To Pour",
                      .TutorialSpritePositions = {_tutorialPoint->Position()},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -820};
}

void PourMixJobBehaviour::UpdateReference(SceneObject& object) {
  // The component just identifies the pot; what is kept is the object, which gets moved and
  // rotated.
  if (object.Get<CookingPotBehaviour>()) _cookingPot = object;
}

void PourMixJobBehaviour::Pour() {
  // A tap while the pot is on its way to a cap is kept for when it gets there; one while it pours is not.
  if (_isMoving) {
    _isTapKept = true;
    EndHint();
    return;
  }
  // The flag is set before the tipping begins, so a second tap during that second cannot start
  // another rotation.
  if (std::exchange(_pouring, true)) return;

  Tween::Rotate(_cookingPot, Current(CapPart::PourPose).Rotation(), kMoveSeconds).OnComplete(this, [this] {
    _animate = true;
    _fluidParticle->Play();
  });
  EndHint();
}

void PourMixJobBehaviour::OnAnimated(float progress) {
  // This is the progress of the cap being filled, not of the whole row.
  SetProgress(progress);
  if (progress >= 1) Complete(true);
}

void PourMixJobBehaviour::OnUpdate() {
  if (!_animate) return;

  // The stream first: a full cap resets it, and a step after that would leave a drop hanging in the air.
  if (_useAlembic) _pouringAnimator.Animate(*this);
  // A full cap can lead through Complete to GoToNextCap and change `_current` within this call, so
  // nothing after it should count on the same cap.
  _capAnimator[_current].Animate(*this);
}

Vec3 PourMixJobBehaviour::FunnelPlace() const { return _caps[_current]->Position() + kUp * kFunnelHeight; }

Tween PourMixJobBehaviour::BringPot(float seconds) const {
  const SceneObject& pose = Current(CapPart::StartPose);
  Tween::Rotate(_cookingPot, pose.Rotation(), seconds);
  // The rotation runs alongside for the same time, so a callback on the returned move also finds
  // the pot turned to its pose.
  return Tween::Move(_cookingPot, pose.Position(), seconds);
}

// Needed for the first cap alone. Later the funnel is already out and GoToNextCap slides it
// across.
void PourMixJobBehaviour::LowerFunnel() {
  _cookingPot->Child(0).SetActive(false);
  _funnel->SetActive(true);
  Tween::LocalMove(_funnel->Child(0), Vec3(), kMoveSeconds).OnComplete(this, &PourMixJobBehaviour::AwaitTap);
}

void PourMixJobBehaviour::GoToNextCap() {
  // Must come first: FunnelPlace and BringPot read the index to find where to go.
  ++_current;
  if (_useAlembic) {
    _pouringAnimator.Reset();
  } else {
    _fluidParticle->Clear();
  }
  Tween::Move(_funnel, FunnelPlace(), kMoveSeconds);
  _isMoving = true;
  BringPot(kMoveSeconds).OnComplete(this, &PourMixJobBehaviour::AwaitTap);
}

void PourMixJobBehaviour::AwaitTap() {
  _capAnimator[_current].Animated.Add(this, &PourMixJobBehaviour::OnAnimated);
  _pouring = false;
  _isMoving = false;
  // Both flags have to be clear by now, or Pour would store the tap again or ignore it. Several
  // taps on the way count as one, because the exchange resets the mark.
  if (std::exchange(_isTapKept, false)) Pour();
}

}  // namespace gc
