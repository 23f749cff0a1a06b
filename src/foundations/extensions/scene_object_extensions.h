#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace gc::JXToolbox::Extensions {
namespace SceneObjectExtensions {

/// Inactive objects included.
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll() {
  return Scene::FindAll<T>(Search::IncludeInactive);
}

/// The objects with that tag in and below `parent`, inactive ones included. A tagged `parent` is listed
/// twice.
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, SceneObject& parent);
/// The same for each root in turn.
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

}  // namespace SceneObjectExtensions

namespace ParentExtensions {

/// Fills a box of size `area` with a grid of copies, each scaled to its cell. Returns them with z changing
/// fastest.
std::vector<Ref<SceneObject>> FillWithObject(Vec3 area, const SceneObject& original, Vec3 center,
                                             glm::ivec3 edgeObjectCount, Ref<SceneObject> parent = {});

}  // namespace ParentExtensions
}  // namespace gc::JXToolbox::Extensions
