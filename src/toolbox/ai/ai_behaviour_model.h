#pragma once

#include "engine/core/ref.h"
#include "toolbox/ai/ai_asset.h"
#include "toolbox/ai/ai_locker.h"

namespace gc::JXToolbox::Packages::AI {

class IAIBehaviour;

inline namespace Enums {

/// What becomes of a behaviour that is set while one of its type runs.
enum class AIBehaviourOverrideType { DoNotOverride, Override, PriorityCheck };

}  // namespace Enums

inline namespace Models {

namespace AIStateTypes {
constexpr std::string_view Idle = "Idle";
}

/// Reserved for a game's keys.
struct AIParameterKeys {};

/// The settings of a behaviour, and the source of its instances.
class AIBehaviourModel : public std::enable_shared_from_this<AIBehaviourModel> {
 public:
  using Classes = AIAssetClasses<AIBehaviourModel>;
  static constexpr std::string_view kSuffix = ".ai-behaviour.yaml";
  static std::shared_ptr<AIBehaviourModel> FromNode(const Node& node);

  virtual ~AIBehaviourModel() = default;
  virtual void Describe(Fields& fields);
  virtual void InitializeParams() {}

  /// An instance from the pool. It is the caller's until its `Recycle`, and lasts as long as the application.
  IAIBehaviour& GetBehaviour();

  const std::string& BehaviourType() const { return _behaviourType; }
  int Priority() const { return _priority; }
  AILocker& Lock() { return _lock; }
  AIBehaviourOverrideType OverrideType() const { return _overrideType; }

  std::string RemoteKey;

 protected:
  /// A new behaviour of this model.
  virtual std::unique_ptr<IAIBehaviour> GetInstance() = 0;

 private:
  void Enable();

  std::string _behaviourType;
  int _priority = 0;
  AILocker _lock;
  AIBehaviourOverrideType _overrideType = AIBehaviourOverrideType::DoNotOverride;
  int _initialPoolObjectCount = 2;  ///< Heeded only by the first model that is loaded.
};

/// Settings of an agent as a whole.
struct AIModel {
  static constexpr std::string_view kSuffix = ".ai.yaml";

  void Describe(Fields& fields) { fields.Add("thinkInterval", ThinkInterval); }
  /// It names no behaviour.
  Ref<IAIBehaviour> GetBehaviour() const { return {}; }

  float ThinkInterval = 0;
};

}  // namespace Models
}  // namespace gc::JXToolbox::Packages::AI
