#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

/// The player drags the filter tip, with the `PutTheTipTool`, onto its mark at the end of the paper.
class PutTheTipJobBehaviour : public JobBehaviour, public IHasTutorial {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override;

  using JobBehaviour::Complete;
  /// Puts the tip on its mark, as the paper's last child, and succeeds.
  void Complete(SceneObject& tipObject);
  void FireStateChange(bool finish) { ChangeTutorialState.Raise(finish, nullptr); }

  Ref<SceneObject> HighlightObject() const { return _highlightObject; }
  float TipSnapThreshold() const { return _tipSnapThreshold; }

 private:
  Ref<SceneObject> _weedContainer;
  Ref<SceneObject>
      _weedContainerPosition;         ///< Where the spill job also sends the drawer. Its height is not used.
  Ref<SceneObject> _highlightObject;  ///< At the tip's height, which a drag does not change.
  Ref<SceneObject> _weedPaperObject;
  float _tipSnapThreshold = 0.02f;
  Ref<SceneObject> _tutorialPosition;
};

}  // namespace gc
