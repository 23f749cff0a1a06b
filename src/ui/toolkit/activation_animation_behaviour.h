#pragma once

#include "engine/tween/tween.h"

namespace gc::JXToolbox::Behaviours::UI {

/// How a `UIElement` comes and goes. It runs in real time.
class ActivationAnimationBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void Initialize() {}

  /// Replaces a running animation, whose callback is then never called.
  virtual void Animate(bool open, Action<> endCallback = {});
  virtual void KillAnimation() { _tween.Kill(); }
  /// Gives the target, at once, the look that an opening ends on.
  virtual void ShowOpen() = 0;

  /// Its own object, unless another is set.
  SceneObject& AnimationTarget() const { return _animationTarget ? *_animationTarget : Object(); }
  void SetAnimationTarget(Ref<SceneObject> target) { _animationTarget = target; }

 protected:
  void OnCreate() override { Initialize(); }
  virtual void OnActivate(Action<> endCallback) = 0;
  virtual void OnDeactivate(Action<> endCallback) = 0;

  /// Makes `tween` the running animation.
  void Run(const Tween& tween, Action<> endCallback);

 private:
  Ref<SceneObject> _animationTarget;
  Tween _tween;
};

}  // namespace gc::JXToolbox::Behaviours::UI
