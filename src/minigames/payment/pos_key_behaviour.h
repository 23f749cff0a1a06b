#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/component.h"

namespace gc {

/// One key of the payment terminal.
class PosKeyBehaviour : public Component {
 public:
  static constexpr int kOk = 88;
  static constexpr int kReset = 99;

  void Describe(Fields& fields) override;

  /// A digit, `kOk` or `kReset`. A key with any other number only moves.
  int Keynum() const { return _keyNum; }
  bool IsDigit() const { return _keyNum >= 0 && _keyNum <= 9; }

  /// Dips and vibrates, unless it is still moving from the last press.
  void OnKeyPressed();

 protected:
  void OnStart() override;

 private:
  int _keyNum = 0;
  Ref<Label> _keyTag;  ///< Shows the number. A key that bears a symbol has none.
  bool _isPressed = false;
};

}  // namespace gc
