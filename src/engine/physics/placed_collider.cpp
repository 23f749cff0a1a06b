/*
 * Keeps a collider's frame, bounds and shape in line with its object. Version numbers rule out
 * most work at once, and a mere move keeps the shape and renews only frame and bounds.
 */
#include "engine/physics/placed_collider.h"

#include "engine/physics/bullet/shape.h"

namespace gc {
namespace {

/// A change of scale by less than this share is rounding, not worth a new shape.
constexpr float kScaleTolerance = 1e-3f;

bool IsSameScale(Vec3 a, Vec3 b) {
  // `b` is the scale that the shape was built with, which small changes leave alone, so slow
  // growth adds up: from 1, a scale of 1.0009 is ignored, but 1.0018 makes a new shape.
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(b) * kScaleTolerance));
}

}  // namespace

void PlacedCollider::Refresh() {
  const SceneObject& object = _collider.Object();
  // `|=` keeps an earlier change noted through further refreshes, until `ForgetChanges`.
  _hasChanged |= std::exchange(_wasTrigger, _collider.IsTrigger()) != _collider.IsTrigger();
  _hasChanged |= std::exchange(_layer, object.GetLayer()) != object.GetLayer();

  const bool isResized = _shapeVersion != _collider.ShapeVersion();
  if (!isResized && _placementVersion == object.PlacementVersion()) return;
  _placementVersion = object.PlacementVersion();

  const Pose frame{object.Position(), object.Rotation()};
  if (isResized || !IsSameScale(object.WorldScale(), _scale)) {
    RefreshShape();
  } else if (frame == _frame) {
    return;
  }
  _frame = frame;
  _bounds = _shape ? _shape->BoundsAt(frame) : Bounds();
  _hasChanged = true;
}

void PlacedCollider::RefreshShape() {
  _shapeVersion = _collider.ShapeVersion();
  _scale = _collider.Object().WorldScale();
  std::vector<ConvexPart> parts = _collider.Parts();
  // No parts means no shape, which makes `IsPresent` false and leaves the bounds empty.
  _shape = parts.empty() ? nullptr : std::make_shared<Shape>(std::move(parts));
}

void PlacedCollider::SetBody(Ref<RigidBody> body) {
  _hasChanged |= body.Life() != _body.Life();
  _body = body;
}

}  // namespace gc
