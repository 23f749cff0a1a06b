/*
 * Runs the keypad of a payment terminal. The job's start event supplies the cost, from which the
 * device derives the keys to press and the length of the entry, and then it takes the input once
 * the finger is up. Each tap is cast onto a key and either adds a digit, clears the entry or
 * confirms it. Confirming raises the typed amount, tells the job and gives the input back, so
 * another payment needs another start event.
 */
#include "minigames/payment/payment_device_behaviour.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "foundations/kvx_log.h"
#include "game/input/input_controller.h"
#include "minigames/payment/pos_key_behaviour.h"
#include "minigames/payment/take_payment_job.h"

namespace gc {
namespace {

const KvxLog kLog("PaymentDeviceBehaviour", DebugLevels::Debug);

constexpr char kBlank = '_';

}  // namespace

GC_COMPONENT(PaymentDeviceBehaviour);

void PaymentDeviceBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("reqPayment", _reqPayment);
  fields.Require("inputPayment", _inputPayment);
  fields.Require("posKeys", _posKeys);
  fields.Add("takePaymentJob", _takePaymentJob);
}

void PaymentDeviceBehaviour::OnEnable() {
  ToggleLabels(false);
  if (!_takePaymentJob) _takePaymentJob = Scene::Find<TakePaymentJob>();

  kLog.Debug("Registering Payment Started");
  // OnEnable can run more than once, and a second subscription would handle each payment twice.
  _takePaymentJob->StartTakePayment.RemoveAll(this);
  _takePaymentJob->StartTakePayment.Add(this, &PaymentDeviceBehaviour::PaymentStarted);
}

void PaymentDeviceBehaviour::OnDestroy() { kLog.Debug("Registering Payment Started"); }

void PaymentDeviceBehaviour::PaymentStarted(int required) {
  kLog.Debug("Payment Started");
  const std::string digits = std::to_string(required);

  _requiredKeys.clear();
  // A cost of 45 gives the keys 4, 5 and OK. A cost of 0 needs OK alone, and a negative one must
  // not get here, since its minus sign is no digit.
  if (required > 0) {
    for (const char digit : digits) _requiredKeys.push_back(KeyFor(digit - '0'));
  }
  _requiredKeys.push_back(KeyFor(PosKeyBehaviour::kOk));

  ToggleLabels(true);
  _reqPayment->SetText(fmt::format("Cost:{}$", required));
  _paymentCharLenght = digits.size();
  // Needs the length set just above, as it fills the entry with that many blanks.
  DelPressed();
  // The tool of the job before has yet to switch the input off, and a finger that is still down from that job
  // would count as a press on whichever key is under it.
  AfterFingerLifts(
      {this, [this] {
         kLog.Debug("Registering Tap Performed", "InputStart");
         InputController::Take(this, {.pressed = {this, &PaymentDeviceBehaviour::PressPerformed}});
       }});
}

void PaymentDeviceBehaviour::DelPressed() {
  _charPointer = 0;
  _displayedText.assign(_paymentCharLenght, kBlank);
  ShowEntry();
}

void PaymentDeviceBehaviour::PressPerformed() {
  kLog.Debug("Tap Performed");
  const auto hit = Physics::Raycast(PointerRay(), kInfinity, LayerMask::Of("PosKeys"));
  if (!hit) return;

  kLog.Debug("hit:" + hit->Object().Name(), "PressPerformed");
  const Ref<PosKeyBehaviour> key = hit->Object().Get<PosKeyBehaviour>();
  if (!key) return;

  if (key->IsDigit()) {
    EnterDigit(key->Keynum());
  } else if (key->Keynum() == PosKeyBehaviour::kOk) {
    Confirm();
  } else if (key->Keynum() == PosKeyBehaviour::kReset) {
    DelPressed();
    // The hand goes back to the first digit with the entry.
    _takePaymentJob->FireStateChange(false);
  }
  key->OnKeyPressed();
}

void PaymentDeviceBehaviour::EnterDigit(int digit) {
  // For a cost of 45 the entry goes from "__" to "4_" to "45". A third digit changes nothing,
  // though its key still reacts.
  if (_charPointer >= _paymentCharLenght) return;

  _displayedText[_charPointer++] = static_cast<char>('0' + digit);
  ShowEntry();
  _takePaymentJob->FireStateChange(false);
}

void PaymentDeviceBehaviour::Confirm() {
  // The amount is not compared with the cost here. Just the typed part is parsed, so "4_" counts
  // as 4, and an empty entry is 0 because std::stoi throws on an empty string.
  PaymentTaken.Raise(_charPointer == 0 ? 0 : std::stoi(_displayedText.substr(0, _charPointer)));
  _takePaymentJob->FireStateChange(true);

  kLog.Debug("UnRegistering Tap Performed", "UnSubscribeToInput");
  InputController::Release(this);
}

Ref<SceneObject> PaymentDeviceBehaviour::KeyFor(int keyNum) const {
  const auto key = std::ranges::find_if(_posKeys, [=](const auto& each) { return each->Keynum() == keyNum; });
  if (key == _posKeys.end()) Fail("the terminal has no key {}", keyNum);
  return (*key)->Object();
}

void PaymentDeviceBehaviour::ToggleLabels(bool shown) const {
  _reqPayment->Object().SetActive(shown);
  _inputPayment->Object().SetActive(shown);
}

}  // namespace gc
