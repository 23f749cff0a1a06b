#pragma once

#include "minigames/bong_hit/bong_bud_behaviour.h"
#include "minigames/props/grinding_job.h"

namespace gc {

/// Moves the bong under a grater, and grinds a bud into its bowl.
class GrindTheWeedJob : public GrindingJob {
 public:
  GrindTheWeedJob() : GrindingJob(kDefaultClipY) {}

  void Describe(Fields& fields) override;
  void UpdateReference(SceneObject& bong) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;

 protected:
  void OnPieceSpawned(GrindedWeedBehaviour& piece) override;

 private:
  static constexpr float kDefaultClipY = 30;

  Ref<SceneObject> _bongPoint;  ///< Where the bong stands for grinding.
  Ref<BongBudBehaviour> _budBehaviour;

  Ref<SceneObject> _bong;
  Ref<SceneObject> _grindedWeedTarget;  ///< The bowl.
};

}  // namespace gc
