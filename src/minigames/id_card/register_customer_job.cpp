/*
 * Serves the customers one at a time: each walks in, has a name and then a surname typed on
 * shuffled keys, and gets a printed card. Control passes through callbacks: arrival lays out the
 * keys, each press compares the typed text with the current word, the second finished word starts
 * the printer, and the end of the card's move leads to the next customer. _customersSpawned is
 * both the index of the next customer and the count that ends the job. _usedButtons follows the
 * typed letters of the current word, so that erasing can bring back the right key.
 */
#include "minigames/id_card/register_customer_job.h"

#include "engine/render/debug_draw.h"
#include "foundations/extensions/list_extensions.h"
#include "game/customers/customer_entrance.h"
#include "game/loaders/level_loading_behaviour.h"

namespace gc {
namespace {

// Added to a world position, so it does not turn with the spawn point.
constexpr Vec3 kPuffOffset{0, 1, -2};
constexpr float kPuffScale = 5;
constexpr float kCheerSeconds = 1.5f;

}  // namespace

GC_COMPONENT(RegisterCustomerJob);

void RegisterCustomerJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("idRegistrationScreenBehavior", _idRegistrationScreenBehavior);
  fields.Require("registerButtonPrefab", _registerButtonPrefab);
  fields.Require("registerDeleteButton", _registerDeleteButton);
  fields.Require("charButtonSpawnPos", _charButtonSpawnPos);
  fields.Require("deleteButtonPos", _deleteButtonPos);
  fields.Require("registerButtonColors", _registerButtonColors);
  fields.Require("cardCardPrinter", _cardCardPrinter);
  fields.Require("movePosAfterPrint", _movePosAfterPrint);
  fields.Require("cardMovePosCamera", _cardMovePosCamera);
  fields.Require("customerSpawnParticle", _customerSpawnParticle);
  fields.Require("customerSpawnPoint", _customerSpawnPoint);
  fields.Require("customerMovePoint", _customerMovePoint);
  fields.Require("customerLeavePoint", _customerLeavePoint);
  fields.Add("hapticInterval", _hapticInterval);
  fields.AfterRead([this] {
    // CreateInputButtons takes an index modulo the number of colours, which an empty list would
    // turn into a division by zero.
    if (_registerButtonColors.empty()) Fail("the keys need a colour");
  });
}

template <class Key>
Ref<Key> RegisterCustomerJob::PlaceKey(const Template<Key>& key, const SceneObject& slot) const {
  const Ref<Key> placed =
      key.Instantiate({.parent = Object(), .position = slot.Position(), .rotation = slot.Rotation()});
  placed->Object().SetLocalScale(slot.LocalScale());
  return placed;
}

void RegisterCustomerJob::Activate() {
  // Has to be found before SpawnNextCustomer, which reads both of its lists.
  _levelData = LevelDataOf<IdCardLevelData>(*this);
  if (!_levelData) Fail("the level has no identity card loader");

  PlaceKey(_registerDeleteButton, *_deleteButtonPos)->Initialize({this, &RegisterCustomerJob::OnEraseUsed});
  SpawnNextCustomer();
  JobBehaviour::Activate();
}

void RegisterCustomerJob::OnUpdate() { DebugDraw::Sphere(_tutorialButtonPosition, 0.1f, {1, 0.92f, 0}); }

std::optional<TutorialData> RegisterCustomerJob::GetTutorialData() const {
  return TutorialData{.TutorialText = "Tap To Enter",
                      .TutorialSpritePositions = {_tutorialButtonPosition},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -870};
}

void RegisterCustomerJob::SpawnNextCustomer() {
  _idRegistrationScreenBehavior->ClearForNewCustomer();
  // Both lists are read at this index, so they must match entry for entry. With three customers it
  // runs 0, 1, 2, and the count stands at 3 once the last has entered.
  const std::size_t next = _customersSpawned++;
  _currentCustomerData = _levelData->LoadedIdData.at(next);
  _currentWord = _currentCustomerData->Name;
  _nameRegistered = false;

  _currentCustomer =
      EnterShop(_levelData->Customers.at(next), _currentCustomerData, *_customerSpawnPoint, Object().Root());
  _customerSpawnParticle
      .Instantiate({.parent = Object(), .position = _customerSpawnPoint->Position() + kPuffOffset})
      ->SetLocalScale(kPuffScale);
  _currentCustomer->MoveTo(_customerMovePoint->Position(),
                           {this, &RegisterCustomerJob::StartCustomerInteraction});
}

void RegisterCustomerJob::StartCustomerInteraction() {
  IdCardCustomerData& data = *_currentCustomerData;
  _idRegistrationScreenBehavior->InitializeCustomerInfo(data.Picture);
  StartTakeOrder.Raise(data, *_currentCustomer);
  _currentCustomer->ToggleChatBubble(
      true, fmt::format("My name is <color=#EC5328>{} {}</color>", data.Name, data.Surname));
  // The keys come before the event, because this call works out the position that GetTutorialData
  // hands over. It is made with true for each customer's name, so the hint moves every time.
  CreateInputButtons(true);
  ActivateTutorial.Raise();
}

void RegisterCustomerJob::CreateInputButtons(bool firstTime) {
  // An empty word has no first letter to aim the hint at and no key to finish it with; one longer
  // than the list of slots would run past its end.
  if (_currentWord.empty() || _currentWord.size() > _charButtonSpawnPos.size()) {
    Fail("'{}' must have from 1 to {} letters", _currentWord, _charButtonSpawnPos.size());
  }

  std::vector<char> letters(_currentWord.begin(), _currentWord.end());
  ListExtensions::Shuffle(letters);
  if (firstTime) {
    // Letter i goes on slot i below, so the index found is also the slot. If ANNA is shuffled to
    // NANA, the first A is at index 1 and the hint points at slot 1; the other A would do as well.
    _tutorialButtonPosition =
        _charButtonSpawnPos[std::ranges::find(letters, _currentWord[0]) - letters.begin()]->Position();
  }

  ListExtensions::Shuffle(_registerButtonColors);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Ref<RegisterButtonBehaviour> key = PlaceKey(_registerButtonPrefab, *_charButtonSpawnPos[i]);
    // The colours repeat when they run out: with three of them, seven keys take 0, 1, 2, 0, 1, 2,
    // 0.
    key->Initialize(letters[i], _registerButtonColors[i % _registerButtonColors.size()]);
    ToggleRegisterButton(true, *key);
  }
}

void RegisterCustomerJob::ToggleRegisterButton(bool listen, RegisterButtonBehaviour& key) {
  // Removing first keeps the job subscribed at most once, so switching a key on twice does not
  // make it type twice.
  key.ButtonPressed.RemoveAll(this);
  if (listen) key.ButtonPressed.Add(this, &RegisterCustomerJob::OnRegisterButtonPressed);
}

void RegisterCustomerJob::OnRegisterButtonPressed(char letter, RegisterButtonBehaviour& key) {
  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  EndHint();
  _idRegistrationScreenBehavior->CharRegistered(letter);
  key.Pop();
  // Must come before CheckWordMatch, which empties the list when the word is done. Added later,
  // this key would stay in the list and could be erased out of the next word.
  _usedButtons.emplace_back(key);
  ToggleRegisterButton(false, key);
  CheckWordMatch();
}

void RegisterCustomerJob::OnEraseUsed() {
  // Nothing is typed yet, or the word has just been finished. The delete key is placed once and
  // stays for all customers, so it can also be pressed while one is still walking in.
  if (_usedButtons.empty()) return;

  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  _idRegistrationScreenBehavior->EraseLastChar();
  ToggleRegisterButton(true, *_usedButtons.back());
  _usedButtons.back()->ReactivateButton();
  _usedButtons.pop_back();
}

void RegisterCustomerJob::CheckWordMatch() {
  // Only the whole word in the right order counts. For ANA, typing N, A, A uses up the keys
  // without a match, and the player has to erase before trying again.
  if (_idRegistrationScreenBehavior->CurrentInputFieldText() == _currentWord) OnOneWordCompleted();
}

void RegisterCustomerJob::OnOneWordCompleted() {
  _usedButtons.clear();
  // The exchange returns the old value: false after the name, which leads on to the surname, and
  // true after the surname, which prints. SpawnNextCustomer resets it.
  if (std::exchange(_nameRegistered, true)) {
    PrintIdCard(*_currentCustomerData);
    return;
  }
  _currentWord = _currentCustomerData->Surname;
  _idRegistrationScreenBehavior->SetNextInputField();
  CreateInputButtons(false);
}

void RegisterCustomerJob::PrintIdCard(const IdCardCustomerData& data) {
  _printerPulse.Start(VibrationIntensity::Soft, _hapticInterval);
  const Ref<IdCardBehaviour> card = _cardCardPrinter->PrintCard(data.Name, data.Surname, data.Picture);
  // Stops the pulse started above. It is hooked up before the card is told to move, so the end of
  // the printing is not missed.
  card->PrintMovementCompleted.AddOnce(this, &RegisterCustomerJob::ToggleIdCardPrinted);
  card->StartToMove(_movePosAfterPrint->Position(), _cardMovePosCamera->Position(),
                    {this, &RegisterCustomerJob::CompleteCustomerService});
}

void RegisterCustomerJob::CompleteCustomerService() {
  _currentCustomer->PlayReactionAnimation(true);
  _currentCustomer->ToggleChatBubble(false);
  After(kCheerSeconds, [this] {
    // The last customer stays at the counter while the job completes.
    if (_customersSpawned == _levelData->Customers.size()) {
      Complete(true);
      return;
    }
    // Must precede the spawn, which puts the newcomer into _currentCustomer; the other way round,
    // the newcomer would be sent off.
    _currentCustomer->LeaveShop(_customerLeavePoint->Position());
    SpawnNextCustomer();
  });
}

}  // namespace gc
