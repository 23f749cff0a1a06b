#pragma once

#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

/// The grinder's drawer comes over the paper, and one tap of the `SpillTool` tips the ground weed out.
class SpillGrindedWeedJobBehaviour : public JobBehaviour, public IHasTutorial {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

  /// Keeps those pieces on the paper and destroys the rest.
  void CompleteJob(const std::vector<Ref<SceneObject>>& stoppedParticles);
  /// The player has tapped. The hint is ended in every frame from now on, since it may not be up yet.
  void FireStateChange(bool /*finish*/) { _changed = true; }
  bool HasBeenTapped() const { return _changed; }

  Ref<SceneObject> WeedContainer() const { return _weedContainer; }
  Ref<SceneObject> InnerContainer() const { return _innerContainer; }
  Ref<SceneObject> ContainerFrontPiece() const { return _containerFrontPiece; }
  Vec3 ContainerInitialPos() const { return _containerInitialPos; }
  /// The pieces in the drawer; once the job has completed, those on the paper.
  const std::vector<Ref<SceneObject>>& Particles() const { return _particles; }

 private:
  void OnUpdate() override;

  Ref<SceneObject> _weedContainer;
  Ref<SceneObject> _innerContainer;         ///< The part that tilts, about its own z.
  Ref<SceneObject> _containerFrontPiece;    ///< The wall that holds the pieces back.
  Ref<SceneObject> _weedContainerPosition;  ///< Over the paper. Its height is not used.
  Ref<SceneObject> _particleParent;
  Ref<SceneObject> _particleParentInsidePaper;
  float _containerYOffset = 0.025f;
  Ref<SceneObject> _tutorialPosition;

  std::vector<Ref<SceneObject>> _particles;
  Vec3 _containerInitialPos;
  std::optional<TutorialData> _tutorialData;
  bool _changed = false;
};

}  // namespace gc
