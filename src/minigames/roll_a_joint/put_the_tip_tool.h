#pragma once

#include "game/tools/tool_behaviour.h"
#include "minigames/roll_a_joint/filter_object_behaviour.h"
#include "minigames/roll_a_joint/put_the_tip_job_behaviour.h"

namespace gc {

/// Drags the filter tip at its own height, a little above the finger, until it snaps onto its mark.
class PutTheTipTool : public ToolBehaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void PressPerformed() override;
  void PressCanceled() override;

  void PickUp();
  void Place();
  /// Where the finger, raised by `lift` pixels more than tools are, points at the depth at which the tip was
  /// taken.
  Vec3 FingerInWorld(float lift) const;
  PutTheTipJobBehaviour& TipJob() const { return dynamic_cast<PutTheTipJobBehaviour&>(*Job); }

  LayerMask _dragObjectLayer;
  float _extraFingerOffset = 200;  ///< Pixels by which the tip jumps clear of the finger.

  Ref<FilterObjectBehaviour> _target;  ///< The tip, while it is held.
  float _depth = 0;
  Vec3 _offset;
};

}  // namespace gc
