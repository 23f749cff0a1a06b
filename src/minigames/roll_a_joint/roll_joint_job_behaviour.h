#pragma once

#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/roll_a_joint/rolling_paper_behaviour.h"

namespace gc {

/// One long upward stroke of the `RollTool` rolls the paper up. The joint is then shown off.
class RollJointJobBehaviour : public JobBehaviour, public IHasTutorial {
 public:
  /// Raised once, when the paper is fully rolled.
  Event<> RollFinished;

  void Describe(Fields& fields) override;
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

  /// Rolls the paper to that amount, from 0 to 1. Near the end the roll finishes by itself.
  void UpdateProgress(float value);
  void FireStateChange(bool finish) { ChangeTutorialState.Raise(finish, nullptr); }

  bool IsFinished = false;  ///< The roll takes no more input.
  float finishThreshold = 0.95f;

 private:
  void CarryInnerObjects() const;
  void ShowInnerObjects(bool show) const;
  void ShowOffAndFinish();
  void RaiseJoint();
  void BobJoint();
  SceneObject& Paper() const { return _rollingPaperBehaviour->Object(); }

  Ref<RollingPaperBehaviour> _rollingPaperBehaviour;  ///< The scene's, unless content names one.
  Ref<SceneObject> _rollPosition;
  Ref<SceneObject> _particle;                   ///< Shown once the joint stands.
  float _innerObjectsMovementThreshold = 0.3f;  ///< From here on the paper is closed round what is inside.
  float _showOffYOffset = 0.05f;

  std::vector<Ref<SceneObject>> _innerObjects;
  float _startingX = 0;
  std::optional<TutorialData> _tutorialData;
};

}  // namespace gc
