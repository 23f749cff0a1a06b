/*
 * Remembers where the tip stood when it was created, tweens it back there on release, and kills
 * that tween on a new grab so that it does not pull against the drag.
 */
#include "minigames/roll_a_joint/filter_object_behaviour.h"

#include "engine/tween/tween.h"

namespace gc {

GC_COMPONENT(FilterObjectBehaviour);

void FilterObjectBehaviour::Describe(Fields& fields) { fields.Add("returnSpeed", _returnSpeed); }

void FilterObjectBehaviour::SelectionGain() { Tween::KillAll(Object()); }

void FilterObjectBehaviour::SelectionLost() { Tween::Move(Object(), _startPosition, _returnSpeed); }

}  // namespace gc
