/*
 * Moves an agent between states, one for each behaviour type. `Initialize` builds the states and
 * has to come before `Enable`, which looks one up. The `SetBehaviour` overloads all end in the one
 * that takes an instance: it ignores the newcomer, or exits the current state and enters the next.
 * Frame updates go to the current state, which can call back to hand over.
 */
#include "toolbox/ai/ai_brain.h"

namespace gc::JXToolbox::Packages::AI {

GC_COMPONENT(AIBrain);

void AIBrain::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("initialState", _initialState);
  fields.Add("stateData", _stateData);
}

void AIBrain::Initialize(Ref<IAIAgent> agent) {
  if (!_states.empty()) Fail("the brain of '{}' is initialised already", Object().Path());

  _agent = agent;
  for (const auto& [type, model] : _stateData) {
    std::unique_ptr<IAiState> state = model->GetState();
    state->Initialize(this, model);
    _states.emplace(type, std::move(state));
  }
}

void AIBrain::Enable() {
  // First, because a state cannot be entered while its brain is off.
  SetEnabled(true);
  SetBehaviour(_initialState);
  EnableStatusChanged.Raise(true);
}

void AIBrain::Disable() {
  if (IAiState* state = std::exchange(_currentState, nullptr)) state->Exit();
  // Cleared so that the next `Enable` can start the same type again; otherwise `Ignores` could
  // turn it away as a repeat.
  _currentBehaviour = nullptr;
  SetEnabled(false);
  EnableStatusChanged.Raise(false);
}

void AIBrain::SetBehaviour(std::string_view behaviourType) {
  SetBehaviour(*StateOf(behaviourType).Data()->DefaultState);
}

void AIBrain::SetBehaviour(AIBehaviourModel& model) {
  IAIBehaviour& behaviour = model.GetBehaviour();
  behaviour.Initialize(_agent);
  SetBehaviour(behaviour);
}

void AIBrain::SetBehaviour(IAIBehaviour& behaviour) {
  if (Ignores(behaviour)) {
    // The running behaviour may be passed in again, and must not go to the pool while it is in
    // use.
    if (&behaviour != _currentBehaviour.Get()) behaviour.Recycle();
    return;
  }

  // Looked up before anything changes, so a type without a state fails while the current state is
  // still in place.
  IAiState& next = StateOf(behaviour.BehaviourType());
  if (_currentState) _currentState->Exit();
  _currentBehaviour = behaviour;
  _currentState = &next;
  next.Enter(behaviour);
}

void AIBrain::OnUpdate() {
  if (_currentState) _currentState->Update();
}

IAiState& AIBrain::StateOf(std::string_view behaviourType) const {
  const auto found = _states.find(behaviourType);
  if (found == _states.end()) Fail("the brain of '{}' has no state '{}'", Object().Path(), behaviourType);
  return *found->second;
}

bool AIBrain::Ignores(const IAIBehaviour& behaviour) const {
  // Only a behaviour of the running type can be ignored, and the newcomer's override type decides.
  // Under `PriorityCheck` a tie replaces: while 3 runs, 2 is ignored but 3 and 4 take over.
  if (!_currentBehaviour || _currentBehaviour->BehaviourType() != behaviour.BehaviourType()) return false;
  if (behaviour.OverrideType() == AIBehaviourOverrideType::PriorityCheck) {
    return behaviour.Priority() < _currentBehaviour->Priority();
  }
  return behaviour.OverrideType() == AIBehaviourOverrideType::DoNotOverride;
}

}  // namespace gc::JXToolbox::Packages::AI
