#pragma once

#include "minigames/props/grinding_job.h"

namespace gc {

/// Grinds the bud that was taken from the jar. The pieces fall into the grinder's drawer, or into the cooking
/// pot.
class GrindTheBudJobBehaviour : public GrindingJob {
 public:
  GrindTheBudJobBehaviour() : GrindingJob(/*initialClipYValue=*/2) {}

  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;
  /// A cooking pot's first child becomes the parent of the pieces.
  void UpdateReference(SceneObject& object) override;

 private:
  void OnBudGround() override;
  void FreezePieces() const;

  Ref<SceneObject> _tutorialPoint;
  float _tutorialTextPosition = -725;
  bool _spaceCakeMinigame =
      false;  ///< The pieces are given time to land, and are frozen, before it completes.

  bool _finished = false;
};

}  // namespace gc
