#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// The one live scene.
namespace gc::Scene {

/// Makes an empty, active object at its parent's origin.
SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

/// Destroys every root that is not kept across scenes and creates the objects of a `.scene.yaml` resource. A
/// faulty file fails before anything is destroyed.
void Load(std::string_view path);

/// Raised after the creation hooks of a scene's objects, with its resource path.
inline StaticEvent<std::string_view> Loaded;

/// The hidden parent of all roots, for walking the whole scene.
const SceneObject& Top();

/// The first component of a type, in the order of the tree. This walks the scene: keep what it returns.
template <class T>
Ref<T> Find(Search search = Search::Active) {
  return Top().GetInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
  return Top().GetAllInChildren<T>(search);
}

/// The nearest object of that name, active or not; see `SceneObject::Find`.
inline Ref<SceneObject> FindObject(std::string_view path) { return Top().Find(path); }

int ObjectCount();

}  // namespace gc::Scene
