#pragma once

#include "engine/scene/component.h"

namespace gc::JXToolbox::Packages::AI {
inline namespace Interfaces {

/// What a brain drives.
class IAIAgent {
 public:
  virtual ~IAIAgent() = default;
};

/// Base of agents in the scene.
class Player : public Component, public IAIAgent {
 protected:
  Player() = default;
};

}  // namespace Interfaces

inline namespace Logics {

/// Chooses something, such as a target, for an agent.
template <class T>
class AIPicker {
 public:
  virtual ~AIPicker() = default;
  virtual T Get(Ref<IAIAgent> player) = 0;
};

}  // namespace Logics
}  // namespace gc::JXToolbox::Packages::AI
