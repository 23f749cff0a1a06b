#pragma once

#include <concepts>

#include "engine/scene/component.h"

namespace gc {

/// What a tween works on and ends with: an object or one of its components, as a handle, pointer or
/// reference.
class TweenTarget {
 public:
  TweenTarget(SceneObject* object) : _object(object), _life(_object.Life()) {}
  TweenTarget(const Component* component)
      : _object(component ? &component->Object() : nullptr),
        _life(component ? component->Life() : Lifetime()) {}
  TweenTarget(SceneObject& object) : TweenTarget(&object) {}
  TweenTarget(const Component& component) : TweenTarget(&component) {}
  template <class T>
  TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}

  /// The object itself, or the component's. Fails for an empty target.
  SceneObject& Object() const { return *_object; }
  Lifetime Life() const { return _life; }
  bool IsGone() const { return !_life.IsAlive() || _object->IsDoomed(); }
  bool SharesObjectWith(const TweenTarget& other) const { return _object.Life() == other._object.Life(); }

 private:
  Ref<SceneObject> _object;
  Lifetime _life;
};

}  // namespace gc
