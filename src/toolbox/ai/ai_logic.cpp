/*
 * Offers a way out of a state: it draws one variant at random, takes an instance of it and gives
 * that out only if the conditions agree.
 */
#include "toolbox/ai/ai_logic.h"

#include "foundations/extensions/list_extensions.h"
#include "foundations/extensions/math_extensions.h"
#include "toolbox/ai/ai_brain.h"

namespace gc::JXToolbox::Packages::AI {

GC_ASSET(AICondition);
GC_ASSET(AILogic);
GC_AI_ASSET(Dice);
GC_AI_ASSET(True);

void Dice::Describe(Fields& fields) {
  AICondition::Describe(fields);
  fields.Add("rate", rate);
}

bool Dice::CheckCondition(AIBrain&, IAIBehaviour&) { return FloatExtensions::Dice(rate); }

void AILogic::Describe(Fields& fields) {
  fields.Require("aiStateType", _aiStateType);
  fields.Add("priority", _priority);
  fields.Require("behaviourVariants", BehaviourVariants);
  fields.Add("conditions", Conditions);
}

Ref<IAIBehaviour> AILogic::CheckBehaviour(Ref<AIBrain> brain) const {
  // Taken before the checks because the conditions receive it. If they fail, no other variant is
  // tried in this call.
  IAIBehaviour& behaviour = ListExtensions::GetRandomElement(BehaviourVariants)->GetBehaviour();
  const auto holds = [&](const Asset<AICondition>& condition) {
    return condition->CheckCondition(*brain, behaviour);
  };
  // The brain is tested first, as `holds` dereferences it. An empty list of conditions passes.
  if (brain && std::ranges::all_of(Conditions, holds)) return behaviour;

  // Without this, each failed check would leave an instance in the active list.
  behaviour.Recycle();
  return {};
}

}  // namespace gc::JXToolbox::Packages::AI
