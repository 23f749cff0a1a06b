/*
 * Places canvases and draws what lies below them by walking their tree. A root screen canvas
 * checks each update whether the screen or its own position has changed, and if so places itself
 * again and lets the anchored rectangles follow. Enabling either kind also starts the delivery of
 * presses.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_drawable.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_model.h"
#include "engine/canvas/canvas_pointer.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace gc {

GC_COMPONENT(Canvas);
GC_COMPONENT(WorldCanvas);

float Canvas::ScaleFactor() {
  const Vec2 room = Screen::Size() / kDesignSize;
  // The tighter axis decides. A screen of 1080 by 1920 gives min(1, 0.89), so the canvas is 1215
  // by 2160 units: wider than the design, never smaller.
  return std::min(room.x, room.y);
}

Vec2 Canvas::Size() { return Screen::Size() / ScaleFactor(); }

Vec2 Canvas::FromScreen(Vec2 pixel) { return (pixel - Screen::Size() / 2.f) / ScaleFactor(); }

void Canvas::Describe(Fields& fields) {
  ScreenLayer::Describe(fields);
  fields.Add("order", _order);
}

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>(); }

void Canvas::Paint(Painter& painter) {
  WalkCanvas(Object(), [&](Component& component, const CanvasLook& look) {
    if (look.alpha <= 0) return;
    if (auto* element = dynamic_cast<CanvasDrawable*>(&component)) {
      element->PaintWith(painter, look);
    } else if (auto* flat = dynamic_cast<FlatDrawable*>(&component)) {
      // These get no look, so a group's fade reaches them only when it hides them altogether at 0.
      if (!flat->WorldBounds().IsEmpty()) flat->Paint(painter);
    } else if (dynamic_cast<CanvasModel*>(&component)) {
      painter.Meshes(component.Object());
    }
  });
}

bool Canvas::HidesTheWorld() const {
  // The world's positions on a canvas are the screen's pixels.
  const Rect screen{Vec2(), Screen::Size()};
  bool hides = false;
  WalkCanvas(Object(), [&](Component& component, const CanvasLook& look) {
    const auto* image = dynamic_cast<const CanvasImage*>(&component);
    // One image has to cover the screen alone; two halves side by side do not count.
    hides = hides || (image && look.alpha >= 1 && image->Hides(screen));
  });
  return hides;
}

void Canvas::OnEnable() {
  CanvasPointer::Listen();
  CoverScreen();
}

void Canvas::CoverScreen() {
  SceneObject& object = Object();
  const Vec3 middle(Screen::Size() / 2.f, 0);
  // Only size and position are compared, so a changed rotation or scale is put right only when one
  // of those changes too.
  if ((_coveredSize == Screen::Size() && object.Position() == middle) || !IsRoot()) return;

  _coveredSize = Screen::Size();
  object.SetPosition(middle);
  object.SetRotation(Quat());
  // Divides out the parent's scale: a factor of 0.5 under a parent of scale 2 gives a local scale
  // of 0.25.
  object.SetLocalScale(ScaleFactor() / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
  CanvasRect::FollowAnchors(object);
}

void WorldCanvas::Describe(Fields& fields) {
  FlatDrawable::Describe(fields);
  fields.Add("order", _order);
  fields.Add("facesCamera", _facesCamera);
}

Bounds WorldCanvas::WorldBounds() const {
  Bounds bounds;
  WalkCanvas(Object(), [&](Component& component, const CanvasLook&) {
    // Takes DrawnBounds, since an element's WorldBounds are empty on a world canvas. The look is
    // ignored, so faded elements count too.
    if (auto* element = dynamic_cast<CanvasDrawable*>(&component)) bounds.Include(element->DrawnBounds());
  });
  return bounds;
}

void WorldCanvas::Paint(Painter& painter) {
  WalkCanvas(Object(), [&](Component& component, const CanvasLook& look) {
    if (auto* element = dynamic_cast<CanvasDrawable*>(&component)) element->PaintWith(painter, look);
  });
}

void WorldCanvas::OnEnable() {
  CanvasPointer::Listen();
  CanvasRect::FollowAnchors(Object());
}

void WorldCanvas::OnLateUpdate() {
  if (_facesCamera && Camera::Main()) Object().SetRotation(Camera::Main()->Object().Rotation());
}

}  // namespace gc
