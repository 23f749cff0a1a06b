#pragma once

#include "toolbox/ai/ai_logic.h"

namespace gc::JXToolbox::Packages::AI {

inline namespace Interfaces {
class IAiState;
}

inline namespace Models {

class AIStateModel {
 public:
  using Classes = AIAssetClasses<AIStateModel>;
  static constexpr std::string_view kSuffix = ".ai-state.yaml";
  static std::shared_ptr<AIStateModel> FromNode(const Node& node) { return Classes::Read(node); }

  virtual ~AIStateModel() = default;
  virtual void Describe(Fields& fields);
  /// A new state object.
  virtual std::unique_ptr<IAiState> GetState() = 0;

  /// Of those that may take over, the first wins, whatever the priorities.
  std::vector<Asset<AILogic>> Logics;
  Asset<AIBehaviourModel> DefaultState;
};

}  // namespace Models

inline namespace Interfaces {

/// Runs the behaviours of one type for one brain.
class IAiState {
 public:
  virtual ~IAiState() = default;

  virtual const Asset<AIStateModel>& Data() const = 0;
  virtual void Initialize(Ref<AIBrain> brain, Asset<AIStateModel> stateData) = 0;
  virtual void Enter(IAIBehaviour& behaviour) = 0;
  virtual void Update() = 0;
  virtual void Exit() = 0;
};

}  // namespace Interfaces

/// The part of `AIStateBehaviour` that does not depend on its classes: each frame it either hands over to
/// another behaviour or runs its own. It does nothing while its brain is not enabled.
class AIStateBase : public IAiState {
 public:
  const Asset<AIStateModel>& Data() const override { return _data; }
  void Initialize(Ref<AIBrain> brain, Asset<AIStateModel> stateData) override;
  void Enter(IAIBehaviour& behaviour) override;
  void Update() override;
  void Exit() override {}

  Ref<AIBrain> Brain() const { return _brain; }
  /// Seconds since `Enter`.
  float PassedTime() const { return _passedTime; }

 protected:
  virtual void RunBehaviour() = 0;

  /// True when a logic offered a behaviour, even one that the brain then ignored.
  bool AttemptToChangeState(bool ignoreCurrentPriority);
  /// For a behaviour that is done: from now on any logic may take over.
  void OnBehaviourBreakEvent();

  virtual bool CanRun(IAIBehaviour& behaviour) const = 0;
  Ref<IAIBehaviour> RunningBehaviour() const { return _behaviour; }
  Ref<IAIAgent> BrainAgent() const;

 private:
  bool IsBrainEnabled() const;
  Ref<IAIBehaviour> GetBestBehaviour(bool ignoreCurrentPriority) const;
  bool MayTakeOver(const AILogic& logic) const;

  Ref<AIBrain> _brain;
  Asset<AIStateModel> _data;
  Ref<IAIBehaviour> _behaviour;
  float _passedTime = 0;
  bool _behaviourLocked = false;
  bool _ignorePriority = false;
};

/// Base of a game's states.
template <class TBehaviour, class TAgent>
class AIStateBehaviour : public AIStateBase {
 public:
  /// Empty when the state was entered with a behaviour of another class.
  Ref<TBehaviour> Behaviour() const { return RunningBehaviour().template As<TBehaviour>(); }
  Ref<TAgent> Agent() const { return BrainAgent().template As<TAgent>(); }

 private:
  bool CanRun(IAIBehaviour& behaviour) const final {
    return dynamic_cast<TBehaviour*>(&behaviour) != nullptr;
  }
};

}  // namespace gc::JXToolbox::Packages::AI
