/*
 * Animates the target's scale between a small and a full size, and lets a button's own container
 * supply both the target and the full size.
 */
#include "ui/toolkit/activation_scale_animation_behaviour.h"

namespace gc::JXToolbox::Behaviours::UI {

GC_COMPONENT(ActivationScaleAnimationBehaviour);
GC_COMPONENT(ButtonActivationScaleAnimationBehaviour);

void ActivationScaleAnimationBehaviour::Describe(Fields& fields) {
  ActivationAnimationBehaviour::Describe(fields);
  fields.Add("scaleSmall", _scaleSmall);
  fields.Add("defaultScale", _defaultScale);
  fields.Add("animationDuration", _animationDuration);
}

void ActivationScaleAnimationBehaviour::OnActivate(Action<> endCallback) {
  AnimationTarget().SetLocalScale(_scaleSmall);
  // `OutBack` overshoots the full size a little before settling; `InBack` on closing mirrors that,
  // swelling slightly before it shrinks.
  Run(Tween::Scale(AnimationTarget(), _defaultScale, _animationDuration).SetEase(Ease::OutBack),
      std::move(endCallback));
}

void ActivationScaleAnimationBehaviour::OnDeactivate(Action<> endCallback) {
  Run(Tween::Scale(AnimationTarget(), _scaleSmall, _animationDuration).SetEase(Ease::InBack),
      std::move(endCallback));
}

void ButtonActivationScaleAnimationBehaviour::Describe(Fields& fields) {
  ActivationScaleAnimationBehaviour::Describe(fields);
  fields.Add("button", _button);
}

void ButtonActivationScaleAnimationBehaviour::Initialize() {
  // Also ends a repeated call, which could otherwise measure the container in mid-animation and
  // take that for its full size.
  if (_button) return;

  _button = Get<Views::Elements::ButtonElement>();
  // The target must be set first, because the next line reads the scale through `AnimationTarget`.
  SetAnimationTarget(_button->ContainerRect()->Object());
  SetDefaultScale(AnimationTarget().LocalScale());
}

}  // namespace gc::JXToolbox::Behaviours::UI
