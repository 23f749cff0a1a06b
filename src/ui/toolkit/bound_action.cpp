/*
 * Carries out a call that content names by object and operation.
 */
#include "ui/toolkit/bound_action.h"

namespace gc::JXToolbox::Views::Elements {

void BoundAction::Describe(Fields& fields) {
  fields.Require("target", target);
  fields.Require("call", call);
}

void BoundAction::Invoke() const {
  if (!target) return;
  // Checked before the components, so a bindable's own "Activate" is never reached.
  if (call == "Activate" || call == "Deactivate") return target->SetActive(call == "Activate");

  for (const Ref<IBindable>& bindable : target->GetAll<IBindable>()) {
    // The first component that knows the operation takes it; later ones are not asked.
    if (bindable->Perform(call)) return;
  }
  Fail("'{}' has no operation '{}'", target->Path(), call);
}

}  // namespace gc::JXToolbox::Views::Elements
