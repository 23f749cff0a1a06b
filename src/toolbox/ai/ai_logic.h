#pragma once

#include <vector>

#include "toolbox/ai/ai_behaviour.h"

namespace gc::JXToolbox::Packages::AI {

class AIBrain;

inline namespace Logics {

class AICondition {
 public:
  using Classes = AIAssetClasses<AICondition>;
  static constexpr std::string_view kSuffix = ".ai-condition.yaml";
  static std::shared_ptr<AICondition> FromNode(const Node& node) { return Classes::Read(node); }

  virtual ~AICondition() = default;
  virtual void Describe(Fields& fields) { fields.Add("remoteKey", RemoteKey); }
  virtual void InitializeParams() {}

  /// `behaviour` is the one that would take over. It has not been given the agent yet.
  virtual bool CheckCondition(AIBrain& brain, IAIBehaviour& behaviour) = 0;

  std::string RemoteKey;
};

inline namespace Conditions {

/// Holds with the probability `rate`.
class Dice : public AICondition {
 public:
  void Describe(Fields& fields) override;
  bool CheckCondition(AIBrain& brain, IAIBehaviour& behaviour) override;

  float rate = 0;
};

class True : public AICondition {
 public:
  bool CheckCondition(AIBrain&, IAIBehaviour&) override { return true; }
};

}  // namespace Conditions

/// A way out of a state.
class AILogic {
 public:
  static constexpr std::string_view kSuffix = ".ai-logic.yaml";

  void Describe(Fields& fields);

  /// The behaviour type that it leads to.
  const std::string& AIStateType() const { return _aiStateType; }
  int Priority() const { return _priority; }

  /// A behaviour of a random variant, when there is a brain and every condition holds; else empty.
  Ref<IAIBehaviour> CheckBehaviour(Ref<AIBrain> brain) const;

  std::vector<Asset<AIBehaviourModel>> BehaviourVariants;
  std::vector<Asset<AICondition>> Conditions;

 private:
  std::string _aiStateType;
  int _priority = 0;
};

}  // namespace Logics
}  // namespace gc::JXToolbox::Packages::AI
