/*
 * Lets a finger drag a card across a plane to the terminal and completes the job once it has slid
 * in. Activate shows the props, delays the input and raises the tutorial; each move then casts a
 * ray against the card layers, which both places the card and detects the slot. Reaching the slot
 * ends the input for good, and a tween followed by a delay leads to Complete.
 */
#include "minigames/payment/credit_card_job.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr std::string_view kFixedCardName = "ClassicCard";
constexpr std::string_view kSlotTag = "CardOkPos";

constexpr float kInputDelay = 1;
constexpr float kSlideSeconds = 1;
constexpr float kCompletionDelay = 0.5f;

}  // namespace

GC_COMPONENT(CreditCardJob);

void CreditCardJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("cardTouch", _cardTouch);
  fields.Require("cardTouchPoint", _cardTouchPoint);
  fields.Require("cardMovePlane", _cardMovePlane);
  fields.Require("cardSystem", _cardSystem);
}

void CreditCardJob::Activate() {
  _cardTouchPoint->SetActive(true);
  _cardMovePlane->SetActive(true);
  _cardTouch->SetActive(true);
  JobBehaviour::Activate();
  // A finger still down from the packing would slide the card in wherever it rests.
  After(kInputDelay, [this] {
    InputController::TakeOnceFingerLifts(this, {.moved = {this, &CreditCardJob::MovePerformed}});
  });

  _tutorialData = TutorialData{.TutorialText = "Drag To Take Payment",
                               .TutorialSpritePositions = {_cardTouch->Position()},
                               .Animation = TutorialHandAnimation::CardDrag,
                               .TextPosition = -275,
                               .HasPositionOffset = true};
  // Subscribed before the event is raised, so that a hint that comes up at once is not missed.
  TutorialController::TutorialStarted.Add(this, [this] { _tutorialActivated = true; });
  ActivateTutorial.Raise();
}

void CreditCardJob::Complete(bool success) {
  InputController::Release(this);
  TutorialController::TutorialStarted.RemoveAll(this);
  JobBehaviour::Complete(success);
}

void CreditCardJob::MovePerformed() {
  if (std::exchange(_tutorialActivated, false)) EndHint();

  const auto hit = Physics::Raycast(PointerRay(), kInfinity, _cardSystem);
  if (!hit) return;

  // A card with the fixed name stays put until SlideIn moves it, but the finger must still reach
  // the slot.
  if (_cardTouch->Name() != kFixedCardName) _cardTouch->SetPosition(hit->point);
  if (!std::exchange(_tutorialFinished, true)) EndHint();
  if (hit->Object().Tag() == kSlotTag) SlideIn(hit->Object());
}

void CreditCardJob::SlideIn(const SceneObject& slot) {
  // Without this, further moves over the slot would start a second slide and a second completion.
  InputController::Release(this);
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  _cardTouchPoint->SetActive(false);
  // Complete follows 1.5 s after the slot is reached: 1 s of sliding and 0.5 s of rest.
  Tween::Move(_cardTouch, slot.Position(), kSlideSeconds).OnComplete(this, [this] {
    After(kCompletionDelay, [this] { Complete(true); });
  });
}

}  // namespace gc
