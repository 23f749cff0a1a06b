/*
 * Keeps an object at a fixed offset from a point of its parent's rectangle. `FollowAnchor` works
 * out that point, moves the object by as much as the point has moved since the last call, and
 * remembers point and parent for the next one. The object's local position is what counts; `_at`
 * only supplies a start and is refreshed before writing. Areas are worked out on demand by
 * climbing the parents until a root canvas or a rectangle that does not stretch.
 */
#include "engine/canvas/canvas_rect.h"

#include "engine/canvas/canvas.h"

namespace gc {

GC_COMPONENT(CanvasRect);

namespace {

/// As shares of the parent's rectangle.
Rect SpanOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::Center: break;
    case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::TopLeft: return {{0, 1}, {0, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}};
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    case Anchor::FillX: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillY: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
  }
  return {Vec2(0.5f), Vec2(0.5f)};
}

}  // namespace

Rect AreaOf(const SceneObject& object) {
  if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas->IsRoot()) {
    return {Canvas::Size() / -2.f, Canvas::Size() / 2.f};
  }
  if (const Ref<CanvasRect> rect = object.Get<CanvasRect>()) return rect->Area();
  return object.Parent() ? AreaOf(*object.Parent()) : Rect();
}

void CanvasRect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("anchor", _anchor);
  fields.Add("at", _at);
  fields.Add("size", _size);
  fields.Add("pivot", _pivot);
  fields.BeforeWrite([this] {
    // Until the anchor has first been followed, `_at` is still the start position and must be
    // written as it is.
    if (_anchorPoint) _at = AnchoredPosition();
  });
}

Vec2 CanvasRect::AnchoredPosition() {
  if (!Object().IsInScene()) return _at;
  const Vec2 anchorPoint = FollowAnchor();
  return Vec2(Object().LocalPosition()) - anchorPoint;
}

void CanvasRect::SetAnchoredPosition(Vec2 position) { MoveTo(FollowAnchor() + position); }

void CanvasRect::SetSize(Vec2 size) {
  // `size` is the whole size, while `_size` leaves out the stretched part: 780 wide under `FillX`
  // in a parent of 800 is kept as -20.
  const Vec2 own = size - ParentArea().Size() * SpanOf(_anchor).Size();
  if (own == _size) return;
  _size = own;
  FollowAnchors(Object());
}

Rect CanvasRect::Area() const {
  const Vec2 stretch = SpanOf(_anchor).Size();
  const Vec2 size = glm::max(stretch == Vec2() ? _size : _size + ParentArea().Size() * stretch, 0.f);
  return {-size * _pivot, size * (1.f - _pivot)};
}

void CanvasRect::FollowAnchors(const SceneObject& root) {
  for (const auto& rect : root.GetAllInChildren<CanvasRect>(Search::IncludeInactive)) rect->FollowAnchor();
}

Vec2 CanvasRect::FollowAnchor() {
  const Rect parent = ParentArea();
  const Rect span = SpanOf(_anchor);
  // Along a stretched axis the pivot picks the point: under `FillX` with a pivot of 0.25, a parent
  // from -400 to 400 gives -400 + 800 * 0.25 = -200.
  const Vec2 point = parent.min + parent.Size() * (span.min + span.Size() * _pivot);
  const Vec2 local = Object().LocalPosition();

  if (!_anchorPoint) {
    // A local position other than zero counts as the object's own and wins over `_at`.
    if (local == Vec2()) MoveTo(point + _at);
  } else if (_anchoredIn == Object().Parent() && point != *_anchorPoint) {
    // Under a new parent the old point belongs to another space, so the object then stays put and
    // only the new point is recorded.
    MoveTo(local + point - *_anchorPoint);
  }
  _anchorPoint = point;
  _anchoredIn = Object().Parent();
  return point;
}

Rect CanvasRect::ParentArea() const { return Object().Parent() ? AreaOf(*Object().Parent()) : Rect(); }

void CanvasRect::MoveTo(Vec2 local) { Object().SetLocalPosition({local, Object().LocalPosition().z}); }

}  // namespace gc
