#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace gc {
namespace JXToolbox::Extensions::TransformExtensions {

inline std::vector<Ref<SceneObject>> GetChildren(const SceneObject& transform) {
  return transform.Children();
}

/// The children keep their places in the world.
void AddChildren(SceneObject& parent, const std::vector<Ref<SceneObject>>& children);

/// Within the call, not at the end of the frame.
void DestroyChildren(SceneObject& parent);

/// Makes up for the scales of all ancestors, but not for their rotations.
void SetLossyScale(SceneObject& transform, Vec3 scale);

/// Moves `parent` while its children stay where they are in the world.
void MoveWithoutChildren(SceneObject& parent, Vec3 position);

/// The mean of the children's world positions. Fails without children.
Vec3 ChildrenOrigin(const SceneObject& parent);

/// Moves `parent`, but not its children, to their mean position.
void PutParentToChildrenOrigin(SceneObject& parent);
/// The same, but down at the lowest point of their colliders. Fails for a child that has none.
void PutParentToChildrenBottom(SceneObject& parent);
/// The same, and then on each axis towards the end of their colliders: all the way at -1 or 1.
void PutParentToChildrenVolumePoint(SceneObject& parent, Vec3 allignmentPoint);

}  // namespace JXToolbox::Extensions::TransformExtensions

namespace TransformExtensions = JXToolbox::Extensions::TransformExtensions;

}  // namespace gc
