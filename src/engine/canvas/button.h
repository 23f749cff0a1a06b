#pragma once

#include "engine/canvas/canvas_pointer.h"
#include "engine/canvas/canvas_walk.h"

namespace gc {

/// Turns a press that begins and ends in its object's rectangle into a click. While held it darkens and its
/// face sinks. When it is not interactable it still blocks.
class Button : public Component, public IPointerHandler, public ICanvasModifier {
 public:
  Event<> Clicked;

  void Describe(Fields& fields) override;

  bool IsInteractable() const { return _interactable; }
  /// Turning it off cancels a press.
  void SetInteractable(bool interactable);

  void OnPointerEnter(const PointerEvent&) override { Sink(_isHeld); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { Sink(false); }
  void OnPointerUp(const PointerEvent&) override;
  void Modify(CanvasLook& look) const override;

 protected:
  void OnDisable() override { LetGo(); }

 private:
  void Sink(bool down);
  void LetGo();

  bool _interactable = true;
  bool _greysOut = true;  ///< While it is not interactable.
  Ref<SceneObject> _face;
  float _sink = 12;  ///< Canvas units that the face goes down.

  bool _isHeld = false;
  bool _isSunk = false;
};

}  // namespace gc
