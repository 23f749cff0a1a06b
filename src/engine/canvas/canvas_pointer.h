#pragma once

#include "engine/scene/component.h"

namespace gc {

struct PointerEvent {
  Vec2 position;  ///< Screen pixels, as are the others.
  Vec2 pressPosition;
  Vec2 delta;  ///< Since the last frame.
};

/// A component on a canvas that hears of presses within its object's rectangle, and of those on blocking
/// elements below its object. A press stays with the object that it began on, wherever it goes.
///
/// The order is enter, down, then any exits, enters and drags, then up, click (when it ends inside), end of
/// drag and exit. Nothing more is heard once the component is disabled.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Takes the pointer to the canvases: first those on the screen from the top down, then the nearest in the
/// world.
namespace CanvasPointer {

/// What a press at a screen pixel would go to: the object of a handler, else that of an element that blocks.
/// Empty when the press would pass every canvas.
Ref<SceneObject> HitAt(Vec2 pixel);

/// The screen pixel at the middle of an element on either kind of canvas.
Vec2 PixelOf(const SceneObject& element);
/// Where a screen pixel lies in an element's own space; nothing when it is seen from behind or edge on.
std::optional<Vec2> ToLocal(const SceneObject& element, Vec2 pixel);

/// For the canvases: presses are delivered from now on.
void Listen();

}  // namespace CanvasPointer
}  // namespace gc
