#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/joint_smoking/smoker.h"

namespace gc {

/// Shows the two gauges while a `Smoker` gets through a joint. It cannot be lost.
class JointSmokingJob : public JobBehaviour, public IHasTutorial {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  /// Counts as completed only after a moment of the smoker's dance.
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

 private:
  void StartSmoking();

  Ref<Smoker> _smoker;
  std::optional<TutorialData> _tutorialData;
};

}  // namespace gc
