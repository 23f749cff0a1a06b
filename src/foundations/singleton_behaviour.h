#pragma once

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace gc {

/// Base of a component of which the scene has exactly one: `class Shop : public SingletonBehaviour<Shop>`.
/// A second one destroys its own object.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// The one component, found and woken on first use. When there is none, logs an error and is empty.
  static Ref<T> Instance() {
    if (_instance && !_instance->IsDoomed()) return _instance;

    // A doomed instance serves its last frame only until its successor is there.
    if (const Ref<T> found = Scene::Find<T>()) {
      _instance = found;
      static_cast<SingletonBehaviour&>(*found).OnAwake();
    } else if (!_instance) {
      gc::Log::Error("An instance of {} is needed in the scene, but there is none.", TypeName(typeid(T)));
    }
    return _instance;
  }

 protected:
  /// Runs once for the instance: when it is created, or earlier when something asks for it first.
  virtual void OnAwake() {}

  void OnCreate() override {
    const Ref<T> instance = Instance();
    if (instance && instance.Get() != this) Object().Destroy();
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace gc
