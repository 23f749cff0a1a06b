#pragma once

#include "toolbox/ai/ai_agent.h"
#include "toolbox/ai/ai_behaviour_model.h"

namespace gc::JXToolbox::Packages::AI {

/// One thing that an agent can be doing.
class IAIBehaviour : public Tracked {
 public:
  virtual AIBehaviourModel& Model() const = 0;
  virtual void Initialize(Ref<IAIAgent> character) = 0;
  /// Hands it back to its pool. Nothing does that for a behaviour that has run.
  virtual void Recycle() = 0;

  virtual const std::string& BehaviourType() const = 0;
  virtual int Priority() const = 0;
  /// Seconds.
  virtual float LockDuration() const = 0;
  virtual AIBehaviourOverrideType OverrideType() const = 0;

  Event<IAIBehaviour&> Recycled;
};

/// Base of a behaviour whose model is a `T`.
template <class T>
class AIBehaviour : public IAIBehaviour {
 public:
  T& Data() const { return *_data; }
  void Set(T& data) { _data = std::static_pointer_cast<T>(data.shared_from_this()); }

  AIBehaviourModel& Model() const final { return *_data; }
  void Initialize(Ref<IAIAgent>) override {}
  void Recycle() override { Recycled.Raise(*this); }

  const std::string& BehaviourType() const override { return _data->BehaviourType(); }
  int Priority() const override { return _data->Priority(); }
  float LockDuration() const override { return _data->Lock().LockDuration(); }
  AIBehaviourOverrideType OverrideType() const override { return _data->OverrideType(); }

 protected:
  explicit AIBehaviour(T& data) { Set(data); }

 private:
  std::shared_ptr<T> _data;
};

}  // namespace gc::JXToolbox::Packages::AI
