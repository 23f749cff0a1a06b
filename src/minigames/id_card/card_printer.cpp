/*
 * Prints an ID card and plays its short life. The printer makes a card at the spawn point and
 * fills in its face; the caller then starts the movement. From there the card runs by itself
 * through chained tweens and a timer, until it calls back and destroys itself.
 */
#include "minigames/id_card/card_printer.h"

#include "engine/tween/tween.h"

namespace gc {
namespace {

constexpr float kPrintSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kReadingSeconds = 1;
constexpr Vec3 kReadingPose{70, 180, 0};
constexpr Vec3 kPopOffset{0, -1.2f, 2};

}  // namespace

GC_COMPONENT(IdCardBehaviour);
GC_COMPONENT(CardPrinterBehaviour);

void IdCardBehaviour::Describe(Fields& fields) {
  fields.Require("popParticle", _popParticle);
  fields.Require("nameArea", _nameArea);
  fields.Require("surnameArea", _surnameArea);
  fields.Require("pictureArea", _pictureArea);
}

void IdCardBehaviour::Initialize(const std::string& name, const std::string& surname,
                                 Asset<Sprite> picture) const {
  _nameArea->SetText(name);
  _surnameArea->SetText(surname);
  _pictureArea->SetSprite(std::move(picture));
}

// The callback is kept until Pop, 2.5 seconds after the start: 1 for sliding out, 0.5 for the
// flight and 1 for reading.
void IdCardBehaviour::StartToMove(Vec3 printPos, Vec3 cameraPos, Action<> onComplete) {
  _onComplete = std::move(onComplete);
  Tween::Move(Object(), printPos, kPrintSeconds).SetEase(Ease::Linear).OnComplete(this, [this, cameraPos] {
    PrintMovementCompleted.Raise();
    Tween::Move(Object(), cameraPos, kFlightSeconds);
    // Move and turn start together and last equally long, so waiting for the turn covers both.
    Tween::Rotate(Object(), kReadingPose, kFlightSeconds).OnComplete(this, [this] {
      After(kReadingSeconds, [this] { Pop(); });
    });
  });
}

void IdCardBehaviour::Pop() {
  _popParticle.Instantiate(
      {.parent = Object().Root(), .position = Object().Position() + kPopOffset, .rotation = Quat()});
  // Called before the card is destroyed, so the card still exists while the callback runs.
  _onComplete();
  Object().Destroy();
}

void CardPrinterBehaviour::Describe(Fields& fields) {
  fields.Require("idCardBehaviourPrefab", _idCardBehaviourPrefab);
  fields.Require("cardSpawnPos", _cardSpawnPos);
}

void CardPrinterBehaviour::SwapToPremiumTool(const Template<>& objectToSwap) {
  // Replaces only the template: cards already printed stay as they are, and later ones use the new
  // look.
  _idCardBehaviourPrefab = Template<IdCardBehaviour>(objectToSwap.Tree());
}

Ref<IdCardBehaviour> CardPrinterBehaviour::PrintCard(const std::string& name, const std::string& surname,
                                                     Asset<Sprite> picture) const {
  const Ref<IdCardBehaviour> card =
      _idCardBehaviourPrefab.Instantiate({.parent = Object(), .position = _cardSpawnPos->Position()});
  card->Initialize(name, surname, std::move(picture));
  return card;
}

}  // namespace gc
