/*
 * Shows or hides an order bubble, and sets the new picture before showing it, so the previous
 * order's item is not seen.
 */
#include "ui/screens/widgets/order_bubble_element.h"

namespace gc {

GC_COMPONENT(OrderBubbleElement);

void OrderBubbleElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("bubleDisplay", _bubleDisplay);
  fields.Require("neededItemIcon", _neededItemIcon);
}

void OrderBubbleElement::ActivateBubble(Asset<Sprite> sprite) {
  _neededItemIcon->SetSprite(std::move(sprite));
  ToggleBubbleDisplay(true);
}

}  // namespace gc
