#pragma once

#include "toolbox/ai/ai_state.h"

namespace gc::JXToolbox::Packages::AI {

/// Drives an agent: it has a state for each behaviour type, and updates the current one each frame.
class AIBrain : public Component {
 public:
  using StateDictionary = SerializableDictionary<std::string, Asset<AIStateModel>>;

  /// For a game's states to consult.
  static inline Global<bool> DebugState{[] { return true; }};

  void Describe(Fields& fields) override;

  /// Makes the states.
  void Initialize(Ref<IAIAgent> agent);
  /// Starts with the initial state's default behaviour.
  void Enable();
  void Disable();
  /// The component's switch and its object's own are both on.
  bool Enabled() const { return IsEnabled() && Object().IsActiveSelf(); }

  /// The default behaviour of that type's state. All three fail for a type that has no state.
  void SetBehaviour(std::string_view behaviourType);
  void SetBehaviour(AIBehaviourModel& model);
  /// One that its override type has ignored goes back to its pool.
  void SetBehaviour(IAIBehaviour& behaviour);

  Ref<IAIAgent> Agent() const { return _agent; }
  Ref<IAIBehaviour> CurrentBehaviour() const { return _currentBehaviour; }

  Event<bool> EnableStatusChanged;

 protected:
  void OnUpdate() override;
  void OnDestroy() override { Disable(); }

 private:
  IAiState& StateOf(std::string_view behaviourType) const;
  bool Ignores(const IAIBehaviour& behaviour) const;

  std::string _initialState;
  StateDictionary _stateData;

  Ref<IAIAgent> _agent;
  std::map<std::string, std::unique_ptr<IAiState>, std::less<>> _states;
  Ref<IAIBehaviour> _currentBehaviour;
  IAiState* _currentState = nullptr;
};

}  // namespace gc::JXToolbox::Packages::AI
