/*
 * Runs the age check as a loop: SpawnCustomer sends a customer to the counter, OnCustomerArrived
 * fills the screen and opens the buttons, and NextCustomer judges the verdict that a button passes
 * in. A right one goes on to OrderRoutine, which sends the customer off and spawns the next or
 * completes the job; a wrong one fails it. _customerCounter picks both the customer and its data,
 * and goes up at the right verdict, before the next customer exists.
 */
#include "minigames/age_check/take_order_with_age_job.h"

#include "engine/tween/tween.h"
#include "game/customers/customer_entrance.h"
#include "game/loaders/level_loading_behaviour.h"
#include "minigames/age_check/age_control_button_behaviour.h"
#include "minigames/age_check/age_control_screen_controller.h"

namespace gc {
namespace {

constexpr int kLegalAge = 21;
constexpr float kReactionSeconds = 1.5f;
constexpr float kFailureDelay = 0.7f;

}  // namespace

GC_COMPONENT(TakeOrderWithAgeJob);

void TakeOrderWithAgeJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("customerSpawnPoint", _customerSpawnPoint);
  fields.Require("customerMovePoint", _customerMovePoint);
  fields.Require("customerApprovePoint", _customerApprovePoint);
  fields.Require("leavePath", _leavePath);
  fields.Require("spawnParticle", _spawnParticle);
  fields.Require("ageConditionBubble", _ageConditionBubble);
}

void TakeOrderWithAgeJob::Activate() {
  _levelData = LevelDataOf<AgeControlLevelData>(*this);
  if (!_levelData) Fail("the level has no age loader");
  SpawnCustomer();

  for (const Ref<SceneObject>& waypoint : _leavePath->Children()) _waypoints.push_back(waypoint->Position());
  _buttons = Object().GetAllInChildren<AgeControlButtonBehaviour>();
  for (const auto& button : _buttons) button->Activate(*this);
  Tween::Scale(_ageConditionBubble, 0.9f, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
  JobBehaviour::Activate();
}

void TakeOrderWithAgeJob::Complete(bool success) {
  Finished = true;
  CloseAgeConditionBubble();
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> TakeOrderWithAgeJob::GetTutorialData() const {
  // Needs the buttons that Activate collects. The hand points at the first for the first customer
  // and at the last from then on.
  return TutorialData{.TutorialText = "Reject the Underage",
                      .TutorialSpritePositions = {_buttons.front()->Object().Position(),
                                                  _buttons.back()->Object().Position()},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -800};
}

Ref<CustomerBehaviour> TakeOrderWithAgeJob::CurrentCustomer() const {
  // After the first right verdict the counter is 1 and one customer has been made, so this is
  // null.
  return _customerCounter < _customers.size() ? _customers[_customerCounter] : nullptr;
}

void TakeOrderWithAgeJob::SpawnCustomer() {
  const auto& [customer, data] = _levelData->Customers.at(_customerCounter);
  _customers.push_back(EnterShop(customer, data, *_customerSpawnPoint, Object(), _spawnParticle));
  _customers.back()->MoveTo(_customerMovePoint->Position(), {this, &TakeOrderWithAgeJob::OnCustomerArrived});
}

void TakeOrderWithAgeJob::OnCustomerArrived() {
  if (_customerCounter == 0) ActivateTutorial.Raise();
  _isCustomerAtOrderPosition = true;

  const CasualCustomerData& data = CurrentData();
  AgeControlScreenController::Instance()->UpdateScreen(data.Name, data.Surname, std::to_string(data.Age),
                                                       CurrentCustomer()->Photo);
  CustomerReachedLastPoint.Raise();
  CurrentCustomer()->ToggleChatBubble(true, "I want to buy some weed.");
}

void TakeOrderWithAgeJob::NextCustomer(bool success) {
  const Ref<CustomerBehaviour> customer = CurrentCustomer();
  _isCustomerAtOrderPosition = false;
  for (const auto& button : _buttons) button->ButtonAnimation(false);
  customer->ToggleChatBubble(false);

  // Letting in a 21-year-old and refusing a 20-year-old are both right: true == true, false ==
  // false. The age is read before the counter moves on to the next customer.
  if (success == (CurrentData().Age >= kLegalAge)) {
    ++_customerCounter;
    // After the last customer this never comes true; EndHint in OrderRoutine stops the wait.
    HideHintUntil([this] { return _isCustomerAtOrderPosition; });
    StartRoutine(OrderRoutine(customer, success));
  } else {
    EndHint();
    customer->PlayReactionAnimation(false);
    After(kFailureDelay, [this] { Complete(false); });
  }
}

// Takes the customer as an argument, since CurrentCustomer no longer gives it.
Routine TakeOrderWithAgeJob::OrderRoutine(Ref<CustomerBehaviour> customer, bool isAccepted) {
  customer->PlayReactionAnimation(isAccepted);
  co_await Seconds(kReactionSeconds);

  if (isAccepted) {
    customer->MoveTo(_customerApprovePoint->Position());
  } else {
    Leave(*customer);
  }

  // The counter is already up: with three customers, the third right verdict makes it 3 and
  // completes the job.
  if (_customerCounter < _levelData->Customers.size()) {
    SpawnCustomer();
  } else {
    EndHint();
    Complete(true);
  }
}

}  // namespace gc
