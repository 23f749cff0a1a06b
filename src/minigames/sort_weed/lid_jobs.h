#pragma once

#include "game/jobs/job_behaviour.h"

namespace gc {

/// What opening and closing the box share: the lid lifts, and turns over on its way to the other place.
class LidJob : public JobBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Complete(bool success) override;

 protected:
  /// Completes the job when the lid is there.
  void Flip(bool open);

  Ref<SceneObject> _lid;
};

/// A tap on the lid opens the box. It takes that tap from its first frame, ahead of its minigame.
class OpenLidJobBehaviour : public LidJob {
 protected:
  void OnStart() override;

 private:
  void PressPerformed();
};

/// The box closes by itself.
class CloseLidJobBehaviour : public LidJob {
 public:
  void Activate() override;
};

}  // namespace gc
