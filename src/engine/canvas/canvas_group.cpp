/*
 * Multiplies its alpha into the look, 0.5 on 0.5 giving 0.25, and never turns refused presses back
 * on.
 */
#include "engine/canvas/canvas_group.h"

namespace gc {

GC_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("alpha", _alpha);
  fields.Add("takesPointer", _takesPointer);
}

void CanvasGroup::Modify(CanvasLook& look) const {
  look.alpha *= _alpha;
  look.takesPointer &= _takesPointer;
}

}  // namespace gc
