#pragma once

#include <vector>

#include "minigames/props/grinded_weed_behaviour.h"
#include "minigames/props/weed_jar_behaviour.h"
#include "minigames/roll_a_joint/roll_joint_job_behaviour.h"

namespace gc {

/// The grinder's lid. Once the joint is rolled it holds the leftovers, in the colour of the weed that was
/// picked.
class LidBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnWeedJarPicked(Ref<WeedJarBehaviour> jar);

  std::vector<Ref<GrindedWeedBehaviour>> _lidParticles;
  Ref<SceneObject> _lidParticlesParent;
  Ref<RollJointJobBehaviour> _rollJointJob;  ///< The level's, unless content names one.
};

}  // namespace gc
