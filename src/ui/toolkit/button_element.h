#pragma once

#include <vector>

#include "engine/canvas/canvas_pointer.h"
#include "ui/toolkit/ui_element.h"

namespace gc::JXToolbox::Views::Elements {

/// Turns presses on its rectangle into clicks. Sliding off cancels a click, and sliding back revives it.
class ButtonElement : public UIElement, public IPointerHandler {
 public:
  /// Before the actions that content has bound to `onClick`.
  Event<> Clicked;
  Event<const PointerEvent&> PointerDown;
  /// Only for a press that ends as a click.
  Event<const PointerEvent&> PointerUp;
  Event<const PointerEvent&> PointerEnter;
  Event<const PointerEvent&> PointerExit;
  Event<const PointerEvent&> Drag;
  Event<const PointerEvent&> BeginDrag;
  Event<const PointerEvent&> EndDrag;
  Event<bool> InteractableStateChanged;
  /// It was turned off under the finger, so no release will follow.
  Event<> PressInterrupted;

  void Describe(Fields& fields) override;

  bool IsInteractable() const { return _interactable; }
  /// Off, it cancels a press, and stays off until the same key, and every other, has turned it on again.
  void SetInteractable(bool interactable, const std::string& key = {});
  void ClearInteractableLocks();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Drag.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { EndDrag.Raise(event); }

 protected:
  void OnDisable() override { InterruptPress(); }
  void InternalActive(bool active) override;
  void OnActivationAnimationEnd(bool active) override;
  virtual void InternalInteractable(bool interactable);
  void OnLockerInteractableStatusChanged(bool locked) { InternalInteractable(!locked); }

 private:
  bool TakesPresses() const { return _interactable && Enabled(); }
  void InterruptPress();

  std::vector<BoundAction> _onClick;
  bool _interactable = true;
  bool _animateActivation = true;
  bool _pointerDown = false;
  bool _clickCancelled = false;
  Behaviours::KeyLock _interactableLock;
};

}  // namespace gc::JXToolbox::Views::Elements
