/*
 * Maps a pointer to a value between 0 and 1 and shows it. `Follow` leads to `SetValue`, which
 * clamps, updates fill and handle through `Show`, and raises `ValueChanged` last and only for a
 * real change.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/canvas_rect.h"

namespace gc {

GC_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("value", _value);
  fields.Add("interactable", _interactable);
  fields.Add("fill", _fill);
  fields.Add("handle", _handle);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, Clamp01(value));
  Show();
  if (_value != before) ValueChanged.Raise(_value);
}

void Slider::Follow(Vec2 pixel) {
  const std::optional<Vec2> point = CanvasPointer::ToLocal(Object(), pixel);
  if (!_interactable || !point) return;

  const Rect track = AreaOf(Object());
  // On a track from -100 to 100, a point at 50 gives 0.75.
  SetValue(InverseLerp(track.min.x, track.max.x, point->x));
}

void Slider::Show() {
  if (_fill) _fill->SetFillAmount(_value);
  if (!_handle) return;

  const Rect track = AreaOf(Object());
  Vec3 position = _handle->LocalPosition();
  position.x = Lerp(track.min.x, track.max.x, _value);
  _handle->SetLocalPosition(position);
}

}  // namespace gc
