/*
 * Edits parents and children in world space. The methods that put a parent somewhere work out the
 * target from its direct children and leave the move to MoveWithoutChildren. Deeper descendants
 * count for neither the mean nor the bounds.
 */
#include "foundations/extensions/transform_extensions.h"

#include "engine/physics/collider.h"
#include "foundations/extensions/vector_extensions.h"

namespace gc::JXToolbox::Extensions::TransformExtensions {
namespace {

Bounds ChildrenBounds(const SceneObject& parent) {
  Bounds bounds;
  for (const Ref<SceneObject>& child : parent.Children()) {
    const Ref<Collider> collider = child->Get<Collider>();
    if (!collider) Fail("'{}' has no collider", child->Path());
    bounds.Include(collider->WorldBounds());
  }
  return bounds;
}

}  // namespace

void AddChildren(SceneObject& parent, const std::vector<Ref<SceneObject>>& children) {
  for (const Ref<SceneObject>& child : children) child->SetParent(parent);
}

void DestroyChildren(SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child) child->DestroyNow();
  }
}

void SetLossyScale(SceneObject& transform, Vec3 scale) {
  // Under a parent scaled 2 and a grandparent scaled 3, a wanted scale of 6 becomes a local scale
  // of 1.
  for (Ref<SceneObject> ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) {
    scale /= ancestor->LocalScale();
  }
  transform.SetLocalScale(scale);
}

void MoveWithoutChildren(SceneObject& parent, Vec3 position) {
  const Vec3 shift = position - parent.Position();
  parent.SetPosition(position);
  // The parent has carried its children along, so the shift is taken off again: when it moves from
  // 1 to 4, a child at 5 goes to 8 and back to 5.
  for (const Ref<SceneObject>& child : parent.Children()) child->SetPosition(child->Position() - shift);
}

Vec3 ChildrenOrigin(const SceneObject& parent) {
  return VectorExtensions::MidPoint(parent.Children(), [](const auto& child) { return child->Position(); });
}

void PutParentToChildrenOrigin(SceneObject& parent) { MoveWithoutChildren(parent, ChildrenOrigin(parent)); }

void PutParentToChildrenBottom(SceneObject& parent) {
  // Fails for a parent without children, so the bounds below cover at least one collider.
  const Vec3 mean = ChildrenOrigin(parent);
  MoveWithoutChildren(parent, {mean.x, ChildrenBounds(parent).min.y, mean.z});
}

void PutParentToChildrenVolumePoint(SceneObject& parent, Vec3 allignmentPoint) {
  const Vec3 mean = ChildrenOrigin(parent);
  const Bounds bounds = ChildrenBounds(parent);
  // Each axis takes the distance to the side its sign points to: with a mean of 2 and bounds from
  // 0 to 10, 0.5 leads to 6 and -1 to 0.
  const Vec3 reach =
      glm::mix(mean - bounds.min, bounds.max - mean, glm::greaterThan(allignmentPoint, Vec3()));
  MoveWithoutChildren(parent, mean + allignmentPoint * reach);
}

}  // namespace gc::JXToolbox::Extensions::TransformExtensions
