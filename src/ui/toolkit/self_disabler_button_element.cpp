/*
 * Makes its button non-interactable when clicked; no code here turns it back on.
 */
#include "ui/toolkit/self_disabler_button_element.h"

namespace gc::JXToolbox::Views::Elements {

GC_COMPONENT(SelfDisablerButtonElement);

void SelfDisablerButtonElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("button", _button);
}

}  // namespace gc::JXToolbox::Views::Elements
