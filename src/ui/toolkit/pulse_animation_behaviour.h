#pragma once

#include "engine/tween/tween.h"
#include "ui/toolkit/idle_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

/// Swells its target and lets it sink back, again and again.
class PulseAnimationBehaviour : public IdleAnimationBehaviour {
 public:
  /// After each swelling and each sinking.
  Event<PulseAnimationBehaviour&> AnimationStepCompleted;
  // The component has been switched on, or off; each passes the new state.
  Event<PulseAnimationBehaviour&, bool> Enabled;
  Event<PulseAnimationBehaviour&, bool> Disabled;
  /// The pulse has begun, or ended.
  Event<PulseAnimationBehaviour&, bool> Activated;

  void Describe(Fields& fields) override;
  void Initialize() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Animate(bool animate) override;

 private:
  Ref<SceneObject> _animationTarget;  ///< Else its own object.
  float _endValue = 1.1f;             ///< Times the default scale.
  float _animationDuration = 1;       ///< Of one way.
  bool _setToDefaultOnDisable = false;
  bool _ignoreTimeScale = false;
  Vec3 _defaultScale{1};
  Tween _pulse;
};

}  // namespace gc::JXToolbox::Behaviours::UI
