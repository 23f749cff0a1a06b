/*
 * Watches the animator's state and feeds it a new number from the pool as "start" is left.
 */
#include "game/customers/sitting_crowd_behaviour.h"

#include "engine/animation/animator.h"
#include "foundations/random_int_distribute.h"

namespace gc {

GC_COMPONENT(SittingCrowdBehaviour);

void SittingCrowdBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("animator", _animator);
  fields.Require("randomIntDistribute", _randomIntDistribute);
}

void SittingCrowdBehaviour::OnUpdate() {
  const bool isResting = _animator->CurrentState() == "start";
  // Acts on the change alone, so one departure draws one number, not one per frame.
  if (_wasResting && !isResting) ChooseNext();
  _wasResting = isResting;
}

void SittingCrowdBehaviour::ChooseNext() {
  _animator->SetInteger("sitState", _randomIntDistribute->GiveRandomIntFromPool());
}

}  // namespace gc
