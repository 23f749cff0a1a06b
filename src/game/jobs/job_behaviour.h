#pragma once

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace gc {

/// One thing that the player does: inactive, then active, then completed for good. One job is active at a
/// time.
class JobBehaviour : public Component {
 public:
  /// Raised before the job counts as active and before its toggle targets are on.
  static inline StaticEvent<JobBehaviour&> Activated;
  /// Raised once for each job, with its success.
  static inline StaticEvent<JobBehaviour&, bool> Completed;
  static inline StaticEvent<float> ProgressChanged;

  void Describe(Fields& fields) override;

  /// Switches the job's camera and toggle targets on. An override also sets up its input and props.
  virtual void Activate();
  /// Does nothing the second time. An override first lets go of its input and props.
  virtual void Complete(bool success);

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool isActive) { _isActive = isActive; }
  bool IsCompleted() const { return _completed; }

  /// Content's name for the kind of job; a tool of the same `jobType` binds to it. `JobTypes` names the usual
  /// ones.
  const std::string& JobType() const { return _jobType; }
  /// Where the job's tool rests.
  Ref<SceneObject> DefaultPoint() const { return _defaultPoint; }

  float Progress() const { return _progress; }
  /// Clamps to [0, 1] and announces it, unless `value` is what it was.
  void SetProgress(float value);
  /// Announces a progress without keeping it.
  void ChangeProgress(float value) { ProgressChanged.Raise(value); }

  float ProgressCompletePercentage = 1;
  Ref<VirtualCamera> JobVcam;  ///< Starts switched off in content. Without one, the view stays as it is.
  Ref<Collider> ToolTargetCollider;
  Ref<Collider> ToolOutsideCollider;

 protected:
  void OnCreate() override;

  /// For the jobs that an ad may follow: starts one when the remote settings ask for that.
  static void StartInterstitialAfterJob();

 private:
  void ToggleCamera(bool on) const;
  void ToggleTargets(bool on) const;

  std::string _jobType;
  Ref<SceneObject> _defaultPoint;
  std::vector<Ref<SceneObject>> _activationToggleTargets;  ///< On while the job is active, else off.
  float _progress = 0;
  bool _isActive = false;
  bool _completed = false;
};

}  // namespace gc
