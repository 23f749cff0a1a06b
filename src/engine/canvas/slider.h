#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_pointer.h"

namespace gc {

/// A value from 0 to 1, shown from the left of its object's rectangle to the right by a fill and a handle.
class Slider : public Component, public IPointerHandler {
 public:
  Event<float> ValueChanged;

  void Describe(Fields& fields) override;

  float Value() const { return _value; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { Follow(event.position); }
  void OnDrag(const PointerEvent& event) override { Follow(event.position); }

 protected:
  void OnStart() override { Show(); }

 private:
  void Follow(Vec2 pixel);
  void Show();

  float _value = 0;
  bool _interactable = false;  ///< Whether the player can drag it.
  Ref<CanvasImage> _fill;
  Ref<SceneObject> _handle;  ///< A child.
};

}  // namespace gc
