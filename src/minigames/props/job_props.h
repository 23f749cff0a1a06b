#pragma once

#include "engine/particles/particle_system.h"
#include "game/jobs/job_behaviour.h"

namespace gc {

/// Beside a job, brings on the props that only this job needs and clears them away afterwards. Unlike the
/// job's toggle targets, they bounce as they come and shrink as they go, since the view is still on them.
class JobProps : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void BringOn() const;
  void ClearAway(bool success);

  Ref<SceneObject> _props;   ///< Starts switched off in content.
  bool _keepsProps = false;  ///< They stay, for the jobs that follow.
  Ref<ParticleSystem> _successEffect;
};

}  // namespace gc
