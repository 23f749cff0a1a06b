/*
 * Fills one entry of a tool choice: it shows the tool's sprite and passes the tool on when the
 * button is clicked.
 */
#include "ui/screens/widgets/pt_order_selection_element.h"

#include "engine/canvas/button.h"

namespace gc {

GC_COMPONENT(PTOrderSelectionElement);

void PTOrderSelectionElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("toolImage", _toolImage);
}

void PTOrderSelectionElement::SetButtonData(PurchasableToolPtr toolData,
                                            Action<PurchasableToolPtr> onClickAction) {
  _toolData = std::move(toolData);
  _toolImage->SetSprite(_toolData->image);

  Event<>& clicked = Get<Button>()->Clicked;
  // An entry can be filled again; without this, one click would also run the earlier action.
  clicked.Clear();
  clicked.Add(this, [this, onClickAction] { onClickAction(_toolData); });
}

}  // namespace gc
