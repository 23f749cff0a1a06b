#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

/// Trimming a plant with the scissors. It succeeds when a plant has lost its last bud, and cannot fail.
class WeedHarvestingJob : public JobBehaviour, public IHasTutorial {
 public:
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

  /// Ends the hint.
  void NextTutorialState() { EndHint(); }

 protected:
  void OnCreate() override;

 private:
  void OnAllWeedsCollected() { Complete(true); }

  std::optional<TutorialData> _tutorialData;
};

}  // namespace gc
