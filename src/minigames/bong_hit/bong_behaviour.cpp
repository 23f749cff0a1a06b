/*
 * Lets content set the two offsets by which a job's set-up is shifted.
 */
#include "minigames/bong_hit/bong_behaviour.h"

namespace gc {

GC_COMPONENT(BongBehaviour);

void BongBehaviour::Describe(Fields& fields) {
  fields.Add("offsetTopPoint", offsetTopPoint);
  fields.Add("offsetPipePoint", offsetPipePoint);
}

}  // namespace gc
