#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/jobs/haptic_pulse.h"
#include "game/jobs/job_behaviour.h"
#include "game/models/level_data.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/id_card/card_printer.h"
#include "minigames/id_card/id_registration_screen_behavior.h"
#include "minigames/id_card/register_keys.h"

namespace gc {

/// Registration: a customer says their name, the player spells it and the surname on shuffled keys, and a
/// card is printed. It cannot be lost.
class RegisterCustomerJob : public JobBehaviour, public IHasTutorial {
 public:
  /// A customer has reached the counter.
  Event<IdCardCustomerData&, CustomerBehaviour&> StartTakeOrder;

  void Describe(Fields& fields) override;
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override;

  void StartSpawningCustomers() { SpawnNextCustomer(); }
  void SpawnNextCustomer();
  void StartCustomerInteraction();

  /// One key for each letter of the current word. The first time, the hint is aimed at its first letter.
  void CreateInputButtons(bool firstTime);
  /// Whether the job listens to a key.
  void ToggleRegisterButton(bool listen, RegisterButtonBehaviour& key);
  void OnRegisterButtonPressed(char letter, RegisterButtonBehaviour& key);
  /// Takes back the last letter of the current word.
  void OnEraseUsed();
  void CheckWordMatch();
  void OnOneWordCompleted();

  void PrintIdCard(const IdCardCustomerData& data);
  void ToggleIdCardPrinted() { _printerPulse.Stop(); }
  void CompleteCustomerService();
  void CompleteJob(bool success) { Complete(success); }

  /// The name, and then the surname.
  const std::string& CurrentWord() const { return _currentWord; }

 protected:
  void OnUpdate() override;

 private:
  template <class Key>
  Ref<Key> PlaceKey(const Template<Key>& key, const SceneObject& slot) const;

  Ref<IdRegistrationScreenBehavior> _idRegistrationScreenBehavior;
  Template<RegisterButtonBehaviour> _registerButtonPrefab;
  Template<RegisterDeleteButton> _registerDeleteButton;
  std::vector<Ref<SceneObject>> _charButtonSpawnPos;  ///< As many as the longest word has letters.
  Ref<SceneObject> _deleteButtonPos;
  std::vector<Color> _registerButtonColors;
  Ref<CardPrinterBehaviour> _cardCardPrinter;
  Ref<SceneObject> _movePosAfterPrint;
  Ref<SceneObject> _cardMovePosCamera;
  Template<> _customerSpawnParticle;
  Ref<SceneObject> _customerSpawnPoint;
  Ref<SceneObject> _customerMovePoint;
  Ref<SceneObject> _customerLeavePoint;
  float _hapticInterval = 0.1f;

  std::shared_ptr<IdCardLevelData> _levelData;
  std::size_t _customersSpawned = 0;
  Ref<CustomerBehaviour> _currentCustomer;
  std::shared_ptr<IdCardCustomerData> _currentCustomerData;
  std::string _currentWord;
  bool _nameRegistered = false;
  std::vector<Ref<RegisterButtonBehaviour>> _usedButtons;  ///< For the current word, the latest last.
  Vec3 _tutorialButtonPosition;
  HapticPulse _printerPulse{*this};
};

}  // namespace gc
