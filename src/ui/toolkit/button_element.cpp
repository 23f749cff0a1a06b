/*
 * Follows a press from pointer down to up and raises a click if it was not cancelled on the way.
 * Whether presses are taken depends on `_interactable`, which keyed locks switch through
 * `InternalInteractable`; turning the button off there also interrupts a press.
 */
#include "ui/toolkit/button_element.h"

namespace gc::JXToolbox::Views::Elements {

GC_COMPONENT(ButtonElement);

void ButtonElement::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields.Add("onClick", _onClick);
  fields.Add("interactable", _interactable);
  fields.Add("animateActivation", _animateActivation);
}

void ButtonElement::SetInteractable(bool interactable, const std::string& key) {
  EnsureInitialized();
  if (_interactableLock.Set(key, !interactable)) {
    OnLockerInteractableStatusChanged(!interactable);
  } else if (!_interactableLock.IsLocked()) {
    InternalInteractable(true);
  }
}

void ButtonElement::ClearInteractableLocks() {
  EnsureInitialized();
  if (_interactableLock.Clear()) OnLockerInteractableStatusChanged(false);
}

void ButtonElement::OnPointerEnter(const PointerEvent& event) {
  if (!TakesPresses()) return;

  PointerEnter.Raise(event);
  if (_pointerDown) _clickCancelled = false;
}

void ButtonElement::OnPointerDown(const PointerEvent& event) {
  if (!TakesPresses()) return;

  PointerDown.Raise(event);
  _clickCancelled = false;
  _pointerDown = true;
}

void ButtonElement::OnPointerExit(const PointerEvent& event) {
  if (!TakesPresses()) return;

  PointerExit.Raise(event);
  if (_pointerDown) _clickCancelled = true;
}

void ButtonElement::OnPointerUp(const PointerEvent& event) {
  // `_interactable` needs no check here, as turning the button off has already cancelled the
  // press.
  if (!_pointerDown || _clickCancelled) return;

  // Cleared before the events: a click handler that turns the button off then finds no press to
  // interrupt.
  _pointerDown = false;
  PointerUp.Raise(event);
  Clicked.Raise();
  for (const BoundAction& action : _onClick) action.Invoke();
}

void ButtonElement::InternalActive(bool active) {
  UIElement::InternalActive(active);
  // The value is already true; the call repeats it to the listeners of `InteractableStateChanged`.
  if (HasActivationAnimator() && _animateActivation && _interactable) InternalInteractable(true);
}

void ButtonElement::OnActivationAnimationEnd(bool active) {
  UIElement::OnActivationAnimationEnd(active);
  if (_interactable) InternalInteractable(true);
}

void ButtonElement::InternalInteractable(bool interactable) {
  _interactable = interactable;
  InteractableStateChanged.Raise(interactable);
  if (!interactable) InterruptPress();
}

void ButtonElement::InterruptPress() {
  if (!_pointerDown) return;

  _clickCancelled = true;
  PressInterrupted.Raise();
}

}  // namespace gc::JXToolbox::Views::Elements
