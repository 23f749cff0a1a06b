/*
 * Follows one pointer from press to release and sends its events to the object it hit. A new press
 * looks for its target on the screen's canvases from the top down, then on those in the world, and
 * keeps it until the release. Later hit tests only tell whether the pointer is still inside.
 * Handlers are gathered anew for each event, so one that was disabled in between is left out.
 */
#include "engine/canvas/canvas_pointer.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_drawable.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/core/frame.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace gc::CanvasPointer {
namespace {

constexpr float kDragThreshold = 10;  ///< Screen pixels.

std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<Component>> handlers = object.GetAll<Component>();
  std::erase_if(handlers, [](const Ref<Component>& component) {
    return !component->IsActiveAndEnabled() || !component.As<IPointerHandler>();
  });
  return handlers;
}

/// The last drawn of a canvas's elements that would take a press at the pixel.
Ref<SceneObject> TopElementAt(const SceneObject& canvas, Vec2 pixel) {
  Ref<SceneObject> top;
  WalkCanvas(canvas, [&](Component& component, const CanvasLook& look) {
    const auto* drawable = dynamic_cast<CanvasDrawable*>(&component);
    const bool takesPresses = (drawable && drawable->Blocks()) || dynamic_cast<IPointerHandler*>(&component);
    if (!takesPresses || !look.takesPointer) return;

    const std::optional<Vec2> point = ToLocal(component.Object(), pixel);
    // Each later hit replaces the one before, because what is drawn later lies on top.
    if (point && AreaOf(component.Object()).Contains(*point)) top = component.Object();
  });
  return top;
}

Ref<SceneObject> ScreenElementAt(Vec2 pixel) {
  std::vector<Ref<Canvas>> canvases = Scene::FindAll<Canvas>();
  // Stable, so that among canvases of equal order the last one found is tried first once the list
  // is reversed.
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->Order(); });
  for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
    if (!canvas->IsActiveAndEnabled()) continue;
    if (const Ref<SceneObject> element = TopElementAt(canvas->Object(), pixel)) return element;
  }
  return nullptr;
}

Ref<SceneObject> WorldElementAt(Vec2 pixel) {
  Ref<SceneObject> best;
  std::pair<int, float> bestRank;
  for (const Ref<WorldCanvas>& canvas : Scene::FindAll<WorldCanvas>()) {
    if (!canvas->IsActiveAndEnabled() || !Camera::Main()) continue;
    const Ref<SceneObject> element = TopElementAt(canvas->Object(), pixel);
    if (!element) continue;
    const std::optional<Vec2> local = ToLocal(*element, pixel);
    if (!local) continue;

    // Depth is taken where the pointer meets the element, not at its middle, which matters for
    // tilted canvases.
    const Vec3 point = element->TransformPoint({*local, 0});
    // Order counts first, then nearness. The depth is negated so that 3 beats 5 as -3 beats -5.
    const std::pair rank(canvas->Order(), -Camera::Main()->WorldToScreenPoint(point).z);
    if (!best || rank > bestRank) std::tie(best, bestRank) = std::pair(element, rank);
  }
  return best;
}

/// Follows one press from its beginning to its end.
class PressTracker : public Tracked {
 public:
  PressTracker() { Frame::On(FramePhase::PointerEvents).Add(this, &PressTracker::Update); }

 private:
  void Update() {
    const PointerState& pointer = Pointer::Physical();
    // Has to come before the old position is overwritten.
    _event.delta = pointer.position - _event.position;
    _event.position = pointer.position;

    // The frame of a press does no more than begin it. A tap already released by then gets its end
    // in the next frame.
    if (pointer.wentDown) {
      Begin();
    } else if (_target && !_target->IsActive()) {
      // A target that was switched off is dropped without an up, exit or end of drag.
      _target = nullptr;
    } else if (_target) {
      // Comes before End even on the frame of release, so that the last drag is sent and End knows
      // whether the pointer is still inside.
      Move();
      if (!pointer.isDown) End();
    }
  }

  void Begin() {
    // Also resets the delta to zero, so movement from before the press is not part of it.
    _event = {_event.position, _event.position};
    _target = HitAt(_event.position);
    _isDragging = false;
    _isInside = true;
    Send(&IPointerHandler::OnPointerEnter);
    Send(&IPointerHandler::OnPointerDown);
  }

  void Move() {
    // Inside means still being what is hit, so something that slides over the target causes an
    // exit just as leaving its rectangle does.
    if (const bool isInside = HitAt(_event.position) == _target; isInside != _isInside) {
      _isInside = isInside;
      Send(isInside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit);
    }
    // Measured from where the press began: 6 across and 8 up make 10 and start a drag. Coming back
    // closer does not end it.
    if (!_isDragging && Distance(_event.position, _event.pressPosition) >= kDragThreshold) {
      _isDragging = true;
      Send(&IPointerHandler::OnBeginDrag);
    }
    if (_isDragging && _event.delta != Vec2()) Send(&IPointerHandler::OnDrag);
  }

  void End() {
    Send(&IPointerHandler::OnPointerUp);
    if (_isInside) Send(&IPointerHandler::OnPointerClick);
    if (_isDragging) Send(&IPointerHandler::OnEndDrag);
    if (_isInside) Send(&IPointerHandler::OnPointerExit);
    _target = nullptr;
  }

  void Send(void (IPointerHandler::*hook)(const PointerEvent&)) const {
    if (!_target) return;
    for (const Ref<Component>& handler : HandlersOn(*_target)) {
      // Checked each time, since the hook of an earlier handler may have destroyed this one.
      if (handler) Guarded(handler.Life(), [&] { (*handler.As<IPointerHandler>().*hook)(_event); });
    }
  }

  PointerEvent _event;
  Ref<SceneObject> _target;
  bool _isInside = false;
  bool _isDragging = false;
};

Global<PressTracker> tracker;

}  // namespace

Ref<SceneObject> HitAt(Vec2 pixel) {
  Ref<SceneObject> element = ScreenElementAt(pixel);
  if (!element) element = WorldElementAt(pixel);

  // Climbs from the hit element to the nearest object with a handler, so a press on a blocking
  // picture inside a button goes to the button.
  for (Ref<SceneObject> object = element; object; object = object->Parent()) {
    if (!HandlersOn(*object).empty()) return object;
  }
  return element;
}

Vec2 PixelOf(const SceneObject& element) {
  const Vec3 middle = element.TransformPoint({AreaOf(element).Center(), 0});
  // On a screen canvas the world position already is the pixel. An element in the world needs a
  // main camera here.
  return element.GetInParents<Canvas>() ? middle : Camera::Main()->WorldToScreenPoint(middle);
}

std::optional<Vec2> ToLocal(const SceneObject& element, Vec2 pixel) {
  const Vec3 scale = element.WorldScale();
  // An element flattened to nothing has no inverse to take the pixel back through.
  if (scale.x * scale.y == 0) return std::nullopt;
  // The element's own depth is given, so that the point lies in its plane.
  if (element.GetInParents<Canvas>()) return element.InverseTransformPoint({pixel, element.Position().z});
  if (!Camera::Main()) return std::nullopt;

  const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
  const std::optional<float> distance = Plane{element.Forward(), element.Position()}.Raycast(ray);
  if (!distance || Dot(ray.direction, element.Forward()) <= 0) return std::nullopt;
  return element.InverseTransformPoint(ray.PointAt(*distance));
}

// The tracker's constructor subscribes to the frame, so there is nothing further to call.
void Listen() { *tracker; }

}  // namespace gc::CanvasPointer
