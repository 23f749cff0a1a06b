#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/component.h"

namespace gc::SarovinExtensions::SceneObjectExtensions {

/// Removes the object's first `T` at the end of the frame; false when it has none.
template <class T>
bool DestroyComponent(SceneObject& object) {
  const Ref<T> component = object.Get<T>();
  if (component) component->Remove();
  return static_cast<bool>(component);
}

/// The same for the first component of exactly that class.
inline bool DestroyComponent(SceneObject& object, std::type_index type) {
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (type != typeid(*component)) continue;
    component->Remove();
    return true;
  }
  return false;
}

inline void DestroyComponents(SceneObject& object, const std::vector<std::type_index>& types) {
  for (const std::type_index type : types) DestroyComponent(object, type);
}

}  // namespace gc::SarovinExtensions::SceneObjectExtensions
