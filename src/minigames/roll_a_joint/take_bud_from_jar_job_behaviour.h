#pragma once

#include "game/jobs/job_behaviour.h"
#include "minigames/props/weed_jar_behaviour.h"

namespace gc {

/// Plays by itself: the jar comes to the grinder and opens, and its biggest bud moves onto the grater. It
/// completes while the bud is still on its way down.
class TakeBudFromJarJobBehaviour : public JobBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

 protected:
  void OnCreate() override;

 private:
  void BringJar();
  void LiftBud();
  void LowerBud();

  Ref<SceneObject> _jarPosition;
  Ref<SceneObject> _budSeparatePosition;  ///< The bud passes it on its way out of the jar.
  Ref<SceneObject> _budParent;            ///< The grinder's holder.
  float _jarMoveDuration = 2;
  float _budMoveDuration = 2;       ///< For each of its two legs.
  bool _spaceCakeMinigame = false;  ///< The jar is the job's own child, not the one that was picked.

  Ref<WeedJarBehaviour> _jar;
  Ref<SceneObject> _selectedBud;
};

}  // namespace gc
