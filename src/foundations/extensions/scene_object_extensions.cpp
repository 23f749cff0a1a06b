/*
 * Searches object trees by tag and fills boxes with scaled copies.
 */
#include "foundations/extensions/scene_object_extensions.h"

#include "engine/scene/template.h"
#include "foundations/extensions/transform_extensions.h"

namespace gc::JXToolbox::Extensions {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Walks depth first, parents before their children. A doomed object ends the walk there, so
// nothing below it is listed either.
void CollectTagged(std::string_view tag, SceneObject& object, Objects& found) {
  if (object.IsDoomed()) return;
  if (object.Tag() == tag) found.emplace_back(object);
  for (const Ref<SceneObject>& child : object.Children()) CollectTagged(tag, *child, found);
}

}  // namespace

Objects SceneObjectExtensions::FindObjectsWithTag(std::string_view tag, SceneObject& parent) {
  Objects found;
  if (parent.Tag() == tag && !parent.IsDoomed()) found.emplace_back(parent);
  // Starts with the parent again, which is where its second entry comes from.
  CollectTagged(tag, parent, found);
  return found;
}

Objects SceneObjectExtensions::FindObjectsWithTag(std::string_view tag) {
  Objects found;
  for (const Ref<SceneObject>& root : Scene::Top().Children()) {
    std::ranges::copy(FindObjectsWithTag(tag, *root), std::back_inserter(found));
  }
  return found;
}

Objects ParentExtensions::FillWithObject(Vec3 area, const SceneObject& original, Vec3 center,
                                         glm::ivec3 edgeObjectCount, Ref<SceneObject> parent) {
  // An area 4 wide with 2 copies gives cells 2 wide, centred at -1 and 1 around a center of 0.
  const Vec3 cell = area / Vec3(edgeObjectCount);
  const Vec3 firstCell = center - area / 2.0f + cell / 2.0f;
  Objects copies;
  for (int x = 0; x < edgeObjectCount.x; ++x) {
    for (int y = 0; y < edgeObjectCount.y; ++y) {
      for (int z = 0; z < edgeObjectCount.z; ++z) {
        copies.push_back(
            Instantiate(original, {.parent = parent, .position = firstCell + cell * Vec3(x, y, z)}));
        // Needs the parent set first, since the scale is divided by those of the ancestors.
        TransformExtensions::SetLossyScale(*copies.back(), cell);
      }
    }
  }
  return copies;
}

}  // namespace gc::JXToolbox::Extensions
