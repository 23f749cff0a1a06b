#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/navmesh/nav_mesh.h"
#include "foundations/singleton_behaviour.h"

namespace gc::JXToolbox::Packages::AI {

/// What all the agents of a scene share.
class AIController : public SingletonBehaviour<AIController> {
 public:
  void Describe(Fields& fields) override;

  /// The navigation areas that they may walk on.
  int PassableMask = NavMesh::kAllAreas;
  std::map<std::string, std::function<float()>> Parameters;

 protected:
  void OnUpdate() override;

 private:
  float _howlCooldownTimer = 0;  ///< Seconds.
};

}  // namespace gc::JXToolbox::Packages::AI
