/*
 * Turns plain button clicks into events that carry the weed or the amount on the button. The click
 * is hooked up once, in OnCreate, and the value is read when the click comes, so ChangeButtonType
 * can give a button a new value without hooking it up again.
 */
#include "minigames/customer_order/order_buttons.h"

namespace gc {

GC_COMPONENT(WeedButtonBehaviour);
GC_COMPONENT(AmountButtonBehavior);

void WeedButtonBehaviour::Describe(Fields& fields) {
  fields.Require("buttonImage", _buttonImage);
  fields.Require("buttonText", _buttonText);
  fields.Add("effects", _effects);
}

void WeedButtonBehaviour::OnCreate() {
  Get<Button>()->Clicked.Add(this, [this] { WeedButtonClickedAction.Raise(_buttonType, *Get<Button>()); });
}

void WeedButtonBehaviour::ChangeButtonType(WeedPtr weed) {
  // The argument is moved from here, so the lines below must read the member. The weed may not be
  // null.
  _buttonType = std::move(weed);
  _buttonText->SetText(_buttonType->weedTagName);
  _buttonImage->SetSprite(_buttonType->icon);
  for (const Ref<CanvasImage>& effect : _effects) effect->Object().SetActive(false);
}

void AmountButtonBehavior::Describe(Fields& fields) { fields.Require("buttonText", _buttonText); }

void AmountButtonBehavior::OnCreate() {
  Get<Button>()->Clicked.Add(this, [this] { AmountButtonClickedAction.Raise(_amount, *Get<Button>()); });
}

void AmountButtonBehavior::ChangeButtonType(PurchaseType /*type*/, int amount) {
  _amount = amount;
  _buttonText->SetText(std::to_string(amount));
}

}  // namespace gc
