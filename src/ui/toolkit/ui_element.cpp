/*
 * Shows and hides an element for parties that each hold a key, with an optional animator.
 * `SetActive` and `ClearActiveLocks` update the lock and act when it flips. `InternalActive`
 * raises `ActiveStateChanging` before the container is touched, and `Settle` raises
 * `ActiveStateChanged` after.
 */
#include "ui/toolkit/ui_element.h"

namespace gc::JXToolbox::Views::Elements {

GC_COMPONENT(UIElement);
GC_COMPONENT(ImageElement);

void UIElement::Describe(Fields& fields) {
  ComponentBase::Describe(fields);
  fields.Add("container", _container);
  fields.Add("containerRect", _containerRect);
  fields.Add("activationAnimator", _activationAnimator);
}

void UIElement::Initialize() {
  ComponentBase::Initialize();
  if (!_activationAnimator) _activationAnimator = Get<Behaviours::UI::ActivationAnimationBehaviour>();
}

bool UIElement::Perform(std::string_view operation) {
  if (operation != "Show" && operation != "Hide") return false;

  SetActive(operation == "Show");
  return true;
}

void UIElement::SetActive(bool active, const std::string& key, bool animate) {
  EnsureInitialized();
  // Set before the lock changes, because `InternalActive` reads it.
  _animatesThisChange = animate;
  if (_activeLock.Set(key, !active)) {
    OnLockerActiveStatusChanged(!active);
  } else if (!_activeLock.IsLocked() && !IsActive()) {
    // Opens an element that is inactive though no key holds it.
    InternalActive(true);
  }
}

void UIElement::ClearActiveLocks() {
  EnsureInitialized();
  _animatesThisChange = false;
  if (_activeLock.Clear()) OnLockerActiveStatusChanged(false);
}

void UIElement::InternalActive(bool active) {
  ActiveStateChanging.Raise(active);
  if (!_activationAnimator) return Settle(active);

  _activationAnimator->KillAnimation();
  // The container must be on for the opening animation to be seen; on closing it is left on here
  // while the animation starts.
  if (active) Container().SetActive(true);
  if (_animatesThisChange) {
    _activationAnimator->Animate(active, {this, [this, active] { OnActivationAnimationEnd(active); }});
  } else {
    // An earlier closing has left it shrunk or faded.
    if (active) _activationAnimator->ShowOpen();
    Settle(active);
  }
}

void UIElement::Settle(bool active) {
  Container().SetActive(active);
  ActiveStateChanged.Raise(active);
}

}  // namespace gc::JXToolbox::Views::Elements
