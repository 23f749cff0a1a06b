#pragma once

#include <string>
#include <vector>

#include "game/jobs/job_behaviour.h"

namespace gc {

/// A job that its minigame hands a prop to, just before it starts. It ignores a prop that it has no use for.
class INeedsObjectReference {
 public:
  virtual ~INeedsObjectReference() = default;
  virtual void UpdateReference(SceneObject& object) = 0;
};

/// Runs a list of jobs, one after the other.
class MinigameBehaviour : public Component {
 public:
  /// Raised when its last job has succeeded, or any has failed.
  static inline StaticEvent<MinigameBehaviour&, bool> Completed;

  void Describe(Fields& fields) override;

  /// Activates the first job that is not completed. Fails when there is none.
  virtual void StartNextJob();
  virtual void OnJobCompleted(JobBehaviour& job, bool success);

  /// True when every job is completed, with success or not.
  bool IsCompleted() const { return !NextJob(); }
  const std::vector<Ref<JobBehaviour>>& Jobs() const { return _jobs; }
  /// One of `MinigameTypes`.
  const std::string& MinigameType() const { return _mingameType; }

  Ref<JobBehaviour> CurrentJob;  ///< The one started last.

 protected:
  /// The first job that is not completed; empty when all are.
  Ref<JobBehaviour> NextJob() const;

 private:
  std::string _mingameType;
  std::vector<Ref<JobBehaviour>> _jobs;
  bool _startNextJobAutomatically = true;  ///< When off, a subclass starts the next job.
};

}  // namespace gc
