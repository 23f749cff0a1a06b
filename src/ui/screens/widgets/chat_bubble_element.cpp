/*
 * Writes the text to both labels and lets `ShowIconLayout` decide which one is seen, so the text
 * and the layout can be set in either order.
 */
#include "ui/screens/widgets/chat_bubble_element.h"

namespace gc {

GC_COMPONENT(ChatBubbleElement);

void ChatBubbleElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("weedText", _weedText);
  fields.Require("amountText", _amountText);
  fields.Require("effectIcon", _effectIcon);
  fields.Require("vipIcon", _vipIcon);
}

void ChatBubbleElement::SetBubbleText(const std::string& text) {
  _weedText->SetText(text);
  _amountText->SetText(text);
}

void ChatBubbleElement::SetIcon(Asset<Sprite> sprite) {
  _effectIcon->SetSprite(std::move(sprite));
  ShowIconLayout(true);
}

// The two labels are switched oppositely, so each call leaves just one of them active. The VIP
// icon is independent of the layout.
void ChatBubbleElement::ShowIconLayout(bool withIcon) {
  _effectIcon->Object().SetActive(withIcon);
  _weedText->Object().SetActive(withIcon);
  _amountText->Object().SetActive(!withIcon);
}

}  // namespace gc
