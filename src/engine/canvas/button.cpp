/*
 * Runs on two flags: held lasts from press to release, while sunk also follows the pointer out and
 * back in, and a release clicks only if sunk.
 */
#include "engine/canvas/button.h"

namespace gc {

GC_COMPONENT(Button);

namespace {

constexpr float kPressedBrightness = 0.9f;

}  // namespace

void Button::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("interactable", _interactable);
  fields.Add("greysOut", _greysOut);
  fields.Add("face", _face);
  fields.Add("sink", _sink);
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) LetGo();
}

void Button::OnPointerDown(const PointerEvent&) {
  _isHeld = _interactable;
  Sink(_isHeld);
}

void Button::OnPointerUp(const PointerEvent&) {
  // Read before LetGo clears it. The event comes last, when the button is up again.
  const bool isClick = _isSunk;
  LetGo();
  if (isClick) Clicked.Raise();
}

void Button::Modify(CanvasLook& look) const {
  if (_isSunk) look.brightness *= kPressedBrightness;
  look.isGreyed |= _greysOut && !_interactable;
}

void Button::Sink(bool down) {
  // The face moves by relative steps, so a repeated sink would leave it too low.
  if (down == _isSunk) return;
  _isSunk = down;
  if (_face) _face->SetLocalPosition(_face->LocalPosition() + kUp * (down ? -_sink : _sink));
}

void Button::LetGo() {
  _isHeld = false;
  Sink(false);
}

}  // namespace gc
