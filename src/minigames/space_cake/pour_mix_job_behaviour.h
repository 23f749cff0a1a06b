#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/jobs/haptic_pulse.h"
#include "game/jobs/minigame_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/props/manual_animator.h"

namespace gc {

/// Fills the cake caps in turn: a tap tips the pot over one, and the pour runs until that is full.
class PourMixJobBehaviour : public JobBehaviour, public IHasTutorial, public INeedsObjectReference {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  /// Finishes the cap being filled. Only the last one completes the job.
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;
  void UpdateReference(SceneObject& object) override;

  /// The pot waits over a cap.
  bool IsReady() const { return !_pouring; }
  /// Tips the pot over the cap when it is ready, or as soon as it is there when it is on its way. Does
  /// nothing while it pours.
  void Pour();
  void OnAnimated(float progress);

 protected:
  void OnUpdate() override;

 private:
  /// A cap's children, in order.
  enum class CapPart { Empty, Filled, StartPose, PourPose };

  SceneObject& Current(CapPart part) const { return _caps[_current]->Child(static_cast<int>(part)); }
  Vec3 FunnelPlace() const;
  Tween BringPot(float seconds) const;
  void LowerFunnel();
  void GoToNextCap();
  void AwaitTap();

  std::vector<Ref<SceneObject>> _caps;                ///< In pouring order.
  std::vector<ManualAnimationAnimator> _capAnimator;  ///< One for each cap.
  bool _useAlembic = false;  ///< The stream is a mesh, which `_pouringAnimator` runs.
  ManualMaterialAnimator _pouringAnimator;
  Ref<ParticleSystem> _fluidParticle;
  Ref<SceneObject> _cookingPot;
  Ref<SceneObject> _funnel;  ///< Its first child slides into place.
  Ref<SceneObject> _tutorialPoint;
  float _hapticInterval = 0.25f;

  HapticPulse _pulse{*this};
  int _current = 0;
  bool _animate = false;    ///< The mix is running.
  bool _pouring = true;     ///< Busy: taps are ignored.
  bool _isMoving = false;   ///< The pot is on its way to a cap.
  bool _isTapKept = false;  ///< A tap came while it was.
};

}  // namespace gc
