#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "minigames/props/manual_animator.h"

namespace gc {

/// A pot whose contents are mixed by hand. Its first child holds the ground weed.
class CookingPotBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Readies a state of its animator for `AnimatorAnimate`, and has the contents take `destinationColor` as
  /// the manual tween clock advances.
  void ActivateAnimator(float duration, std::string animationKey, Color destinationColor,
                        Action<float> animatorSubscriber);
  /// One step of the state that `ActivateAnimator` readied.
  void AnimatorAnimate();
  /// Drops the subscriber, and leaves nothing on the manual tween clock.
  void Dispose();

 protected:
  void OnCreate() override;
  /// Keeps the contents level while the pot tips.
  void OnLateUpdate() override;

 private:
  Ref<MeshRenderer> _animatorRenderer;  ///< The contents. Its blend shape "Tipped" reaches the spout.
  float _tippedAngle = 21;              ///< Degrees by which that shape slopes.

  Ref<Animator> _animationController;
  std::optional<ManualAnimationAnimator> _animator;
  Subscription _animatorEventSubscriber = Subscription::None;
  Tween _colorTween;
};

}  // namespace gc
