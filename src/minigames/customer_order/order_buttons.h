#pragma once

#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "game/models/weed.h"

namespace gc {

/// A weed on the order screen. It sits beside a `Button`.
class WeedButtonBehaviour : public Component {
 public:
  Event<WeedPtr, Button&> WeedButtonClickedAction;

  void Describe(Fields& fields) override;
  void ChangeButtonType(WeedPtr weed);

 protected:
  void OnCreate() override;

 private:
  Ref<CanvasImage> _buttonImage;
  Ref<Label> _buttonText;
  std::vector<Ref<CanvasImage>> _effects;
  WeedPtr _buttonType;
};

/// An amount on the order screen. It sits beside a `Button`.
class AmountButtonBehavior : public Component {
 public:
  Event<int, Button&> AmountButtonClickedAction;

  void Describe(Fields& fields) override;
  void ChangeButtonType(PurchaseType type, int amount);

 protected:
  void OnCreate() override;

 private:
  Ref<Label> _buttonText;
  int _amount = 0;
};

}  // namespace gc
