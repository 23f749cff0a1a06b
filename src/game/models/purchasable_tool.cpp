/*
 * Names the content fields of a sale tool, with `type` as a plain integer.
 */
#include "game/models/purchasable_tool.h"

namespace gc {

GC_COMPONENT(PurchasableToolBehaviour);

void PurchasableTool::Describe(Fields& fields) {
  fields.Add("toolName", toolName);
  fields.Add("image", image);
  fields.Add("type", type);
  fields.Add("price", price);
}

}  // namespace gc
