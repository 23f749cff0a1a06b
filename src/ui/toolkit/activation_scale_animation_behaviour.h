#pragma once

#include "ui/toolkit/activation_animation_behaviour.h"
#include "ui/toolkit/button_element.h"

namespace gc::JXToolbox::Behaviours::UI {

/// Pops its target up from a smaller size, and shrinks it away.
class ActivationScaleAnimationBehaviour : public ActivationAnimationBehaviour {
 public:
  void Describe(Fields& fields) override;
  void ShowOpen() override { AnimationTarget().SetLocalScale(_defaultScale); }

  Vec3 DefaultScale() const { return _defaultScale; }
  void SetDefaultScale(Vec3 scale) { _defaultScale = scale; }

 protected:
  void OnActivate(Action<> endCallback) override;
  void OnDeactivate(Action<> endCallback) override;

 private:
  Vec3 _scaleSmall{0.6f, 0.6f, 1};
  Vec3 _defaultScale{1};
  float _animationDuration = 0.3f;
};

/// Unless it is given a button, it takes its target and that target's full size from the one on its object.
class ButtonActivationScaleAnimationBehaviour : public ActivationScaleAnimationBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;

 private:
  Ref<Views::Elements::ButtonElement> _button;
};

}  // namespace gc::JXToolbox::Behaviours::UI
