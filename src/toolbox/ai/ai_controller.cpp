/*
 * Holds what a scene's agents share, and lowers a cooldown by the frame time until it is no longer
 * above zero.
 */
#include "toolbox/ai/ai_controller.h"

namespace gc::JXToolbox::Packages::AI {

GC_COMPONENT(AIController);

void AIController::Describe(Fields& fields) {
  SingletonBehaviour::Describe(fields);
  fields.Add("passableMask", PassableMask);
  fields.Add("howlCooldownTimer", _howlCooldownTimer);
}

void AIController::OnUpdate() {
  if (_howlCooldownTimer > 0) _howlCooldownTimer -= Clock::Delta();
}

}  // namespace gc::JXToolbox::Packages::AI
