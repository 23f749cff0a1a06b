#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/scene/component.h"

namespace gc {

class PosKeyBehaviour;
class TakePaymentJob;

/// The terminal's keypad and display: shows what is owed, and takes as many digits as that has.
class PaymentDeviceBehaviour : public Component {
 public:
  /// The OK key was pressed, with the sum entered so far.
  Event<int> PaymentTaken;

  void Describe(Fields& fields) override;

  void PaymentStarted(int required);
  /// Clears the entry, as the reset key does.
  void DelPressed();

  /// The digits of the required sum in order, and then OK.
  const std::vector<Ref<SceneObject>>& RequiredKeys() const { return _requiredKeys; }
  /// How many digits the entry holds.
  std::size_t EnteredDigits() const { return _charPointer; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PressPerformed();
  void EnterDigit(int digit);
  void Confirm();

  Ref<SceneObject> KeyFor(int keyNum) const;
  void ShowEntry() const { _inputPayment->SetText(_displayedText + "$"); }
  void ToggleLabels(bool shown) const;

  Ref<Label> _reqPayment;
  Ref<Label> _inputPayment;
  Ref<TakePaymentJob> _takePaymentJob;  ///< The scene's first, unless content names one.
  std::vector<Ref<PosKeyBehaviour>> _posKeys;

  std::vector<Ref<SceneObject>> _requiredKeys;
  std::string _displayedText;  ///< The digits entered, and a blank for each one still to come.
  std::size_t _charPointer = 0;
  std::size_t _paymentCharLenght = 0;
};

}  // namespace gc
