/*
 * Maps weeds and their effects to content fields and compares weeds by value.
 */
#include "game/models/weed.h"

namespace gc {

GC_ASSET(WeedData);
GC_ASSET(WeedEffect);

void WeedData::Describe(Fields& fields) {
  fields.Add("icon", icon);
  fields.Require("weedName", weedName);
  fields.Add("weedTagName", weedTagName);
  fields.Add("unitPrice", unitPrice);
  fields.Add("piecePrice", piecePrice);
  fields.Add("weedMaterials", weedMaterials);
}

bool WeedData::Equals(const WeedPtr& other) const {
  // A clone has another address than its source, so the fields are compared, the prices with a
  // tolerance for rounding. A null `other` gives false.
  return other && weedName == other->weedName && Approximately(unitPrice, other->unitPrice) &&
         Approximately(piecePrice, other->piecePrice);
}

void WeedEffect::Describe(Fields& fields) {
  fields.Require("effect", effect);
  fields.Add("icon", icon);
}

}  // namespace gc
