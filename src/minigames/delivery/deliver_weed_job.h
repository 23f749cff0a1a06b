#pragma once

#include "game/jobs/job_behaviour.h"

namespace gc {

/// Hands over the goods and scores the sale, with no input. It fails when no star was earned.
class DeliverWeedJob : public JobBehaviour {
 public:
  /// The stars earned and the mistakes made.
  Event<int, int> ScoreResult;

  void Describe(Fields& fields) override;
  void Activate() override;

 private:
  void Score();

  Ref<SceneObject> _bagAndPlate;  ///< Switched on with the job, and left on.
};

}  // namespace gc
