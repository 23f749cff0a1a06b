#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/jobs/job_behaviour.h"

namespace gc {

class BoxCollider;
class CameraBrain;

/// Something that the player drags to do a job. It binds to each job of its type, comes on when the view has
/// settled, follows presses, and goes off when the job completes. Overrides call the base.
///
/// It shows at once but takes the input only when no finger is down: a finger held on from the job before
/// neither picks it up nor works the job.
class ToolBehaviour : public Component {
 public:
  static constexpr Vec2 kUsualFingerOffset{0, 200};
  /// Pixels by which a tool shows above the finger.
  static inline Global<Vec2> FingerOffset{[] { return kUsualFingerOffset; }};

  Event<ToolBehaviour&> Started;

  void Describe(Fields& fields) override;

  virtual void ActivateTool();
  virtual void Dispose();

  Ref<JobBehaviour> Job;
  std::string JobType;
  Ref<SceneObject> ToolTransform;  ///< The part that moves; switched on and off with the tool.
  float ToolFollowSpeed = 10;      ///< A smoothing step goes this times the physics step of the way.
  bool MoveToolToDefault = false;  ///< Whether it starts at, and returns to, the job's rest point.
  Vec3 moveMargin;

 protected:
  void OnCreate() override;

  virtual void OnJobActivated(JobBehaviour& job);
  virtual void OnJobCompleted(JobBehaviour& job, bool success);
  virtual void OnToolPositioningCompleted() {}

  virtual void PressPerformed();
  virtual void MovePerformed();
  virtual void PressCanceled();
  virtual void TapPerformed() {}
  virtual void TapCanceled() { InputNewSystem.reset(); }
  void MoveCanceled() {}

  /// The bound job's rest point.
  Ref<SceneObject> DefaultPoint() const { return Job ? Job->DefaultPoint() : nullptr; }
  virtual void MoveToolToDefaultPosition();

  // Each call is one smoothing step. They do nothing without a `ToolTransform`.
  void MoveTool(Vec3 position, Vec3 up);
  void MoveToolWithMargin(Vec3 position);
  /// Also needs the job to have a rest point.
  virtual void MoveTool(Vec3 position, Quat rotation);
  /// A smoothing step, or with `isAutomatic` a tween that takes `moveTime` and adds the margin.
  void MoveToolWithRotationAndMargin(Vec3 position, bool isAutomatic, Vec3 rotationVector, float moveTime);

  // From the main camera through `InputNewSystem`, which must have a value.
  std::optional<RaycastHit> RayCast(float distance, LayerMask mask = LayerMask::Everything()) const;
  /// The nearest `size` hits at most.
  std::vector<RaycastHit> RayCastNonAlloc(float distance, int size,
                                          LayerMask mask = LayerMask::Everything()) const;
  /// Sweeps the bounds of `target` along its own down.
  static std::vector<RaycastHit> BoxCastNonAlloc(const BoxCollider& target, float distance, int castSize);

  /// Whether the input going off under the finger, as it does for a popup, counts as a release. For tools
  /// whose press keeps something going that must not go on behind the popup.
  bool ReleasesWhenCutOff = false;
  std::optional<Vec2> InputNewSystem;  ///< The screen point to follow, while pressing.
  bool TakeInput = false;              ///< A press is being followed.
  bool IsHitTarget = false;

 private:
  Routine ActivationRoutine();
  Routine MoveRoutine();
  std::string MoveDefaultPositionRoutineKey() const { return fmt::format("MoveRoutine{}", InstanceId()); }
  float Smoothing() const { return Clock::kPhysicsStep * ToolFollowSpeed; }
  void StepPosition(Vec3 target) const;
  void StepRotation(Quat target) const;
  Ray InputRay() const;

  Ref<CameraBrain> _cameraBrain;  ///< The main camera's, unless content names another.
};

}  // namespace gc
