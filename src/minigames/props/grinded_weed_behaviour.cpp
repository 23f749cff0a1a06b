/*
 * Registers the component and has content name its renderer and body.
 */
#include "minigames/props/grinded_weed_behaviour.h"

namespace gc {

GC_COMPONENT(GrindedWeedBehaviour);

void GrindedWeedBehaviour::Describe(Fields& fields) {
  fields.Require("renderer", _renderer);
  fields.Require("rigidbody", _rigidbody);
}

}  // namespace gc
