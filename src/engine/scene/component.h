#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/asset.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace gc {

/// Behaviour or data on a `SceneObject`. A class that content may name says `GC_COMPONENT(Class);` in its
/// source.
///
/// The constructor sets defaults and nothing more: it also runs for templates. An error in a hook is reported
/// and ends only that call.
class Component : public Tracked {
 public:
  Component();

  /// Names the editor fields. An override calls its base class's first.
  virtual void Describe(Fields& fields);

  SceneObject& Object() const { return *_object; }
  /// Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return _object->Get<T>();
  }

  /// Unique among all objects and components of a run.
  int InstanceId() const { return _instanceId; }
  std::string DebugName() const override;

  /// Its own switch: the field "enabled".
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _isAwake; }

  /// Takes this component off its object at the end of the frame. See `SceneObject::Destroy` for the object.
  void Remove();
  bool IsDoomed() const { return _isDoomed || _object->IsDoomed(); }

  /// Takes the routine's first step at once. It stops when the object goes inactive, and does not start on an
  /// object that is.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++_routineStops; }

  /// Runs `action` after that much real time, also while the object is inactive, unless this component is
  /// gone.
  void After(float realSeconds, std::function<void()> action);
  /// The same in scaled time.
  void AfterScaled(float seconds, std::function<void()> action);

 protected:
  /// Once, when the object first becomes active. All fields of the new tree are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first frame hook.
  virtual void OnStart() {}
  /// Before each physics step.
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  /// After routines, tweens and animation.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only when `OnCreate` has run. Everything in the dying tree can still be reached.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class ObjectTree;
  friend class SceneGraph;
  friend class SceneObject;
  friend class Scheduler;

  /// Runs the hooks that take it from the state it was in to the one it should be in.
  void RefreshState();
  void RunDestroyHook();
  /// Changes when its routines have to stop.
  int RoutineEpoch() const { return _routineStops + _object->_deactivations; }

  SceneObject* _object = nullptr;
  ComponentFactory _factory = nullptr;
  int _instanceId;
  int _routineStops = 0;
  int _awakeIndex = -1;  ///< Its place in the scene's list of awake components.
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isAwake = false;
  bool _isStarted = false;
  bool _isDoomed = false;
  bool _isDying = false;
};

/// The component classes that content may name.
namespace ComponentTypes {

bool Register(std::string_view name, const std::type_info& type, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory Find(std::string_view name);
/// Fails for a class that is not registered.
std::string_view NameOf(const Component& component);

}  // namespace ComponentTypes

/// Registers a component class under the name written here, which may hold a namespace.
#define GC_COMPONENT(Class)                               \
  static const bool GC_JOIN(kComponentAtLine, __LINE__) = \
      ::gc::ComponentTypes::Register(#Class, typeid(Class), &::gc::MakeComponent<Class>)

/// A reference to an object, or to a component of one, by the object's name (see docs/content.md).
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& ref, const FieldContext& context) {
    ref = nullptr;
    if (node.IsNull()) return;

    SceneObject& object = context.Resolve(node);
    if constexpr (std::same_as<T, SceneObject>) {
      ref = object;
    } else {
      ref = object.Get<T>();
      if (!ref) node.Fail("'{}' has no {}", object.Path(), TypeName(typeid(T)));
    }
  }

  static Node Write(const Ref<T>& ref, const FieldContext& context) {
    if (!ref) return {};
    if constexpr (std::same_as<T, SceneObject>) {
      return Node::Text(context.NameOf(*ref));
    } else {
      return Node::Text(context.NameOf(dynamic_cast<const Component&>(*ref).Object()));
    }
  }

  static void Copy(const Ref<T>& from, Ref<T>& to, const FieldContext& context) {
    to = dynamic_cast<T*>(context.CopyOf(from.Life().Target()));
  }
};

}  // namespace gc
