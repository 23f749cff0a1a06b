#pragma once

#include "game/tools/tool_behaviour.h"
#include "minigames/space_cake/mixing_job_behaviour.h"

namespace gc {

/// The mixing job's spoon. It stays right under the finger, as far as the pot allows.
class SpoonToolBehaviour : public ToolBehaviour {
 public:
  void Describe(Fields& fields) override;
  void ActivateTool() override;
  void Dispose() override;

 protected:
  void OnPhysicsStep() override;
  void PressCanceled() override;

 private:
  MixingJobBehaviour& Mixing() const { return *Job.As<MixingJobBehaviour>(); }

  LayerMask _targetLayer;  ///< Of the surface that it stirs.
  float _rayDistance = 0;
  Vec3 _toolHitPositionOffset;
  float _maxDist = 0;  ///< From the middle of that surface.

  Vec3 _initialPos;
};

}  // namespace gc
