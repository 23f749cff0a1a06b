#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace gc {

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// Whether a search also looks at objects that are switched off.
enum class Search { Active, IncludeInactive };

/// A named thing in the scene. It owns its components and its children.
///
/// Searches for components go depth first and start with the object itself; `Find` goes level by level below
/// it. None finds what is doomed. `T` may be a base class or an interface.
class SceneObject final : public Transform {
 public:
  /// For the engine. Game code makes objects with `Scene::Create` and `Instantiate`.
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, such as "Level_8/Counter/Button".
  std::string Path() const;
  std::string DebugName() const override { return Path(); }
  /// Unique among all objects and components of a run.
  int InstanceId() const { return _instanceId; }

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }

  /// Its own switch.
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// In the scene and switched on, as are all its parents.
  bool IsActive() const { return _isActive; }
  /// The hooks that this brings about run within the call.
  void SetActive(bool active);
  /// False for the objects of a template, whose hooks never run.
  bool IsInScene() const { return _isInScene; }

  /// Empty for a root.
  Ref<SceneObject> Parent() const;
  SceneObject& Root();
  /// Makes it the last child of `parent`, or a root when that is empty.
  void SetParent(Ref<SceneObject> parent, bool keepWorldPlacement = true);
  /// Also true of the object itself.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Fails for an index that has no child.
  SceneObject& Child(int index) const;
  /// The children as they are now; the list is safe to walk while they change.
  std::vector<Ref<SceneObject>> Children() const;
  /// The nearest object below with that name; "Lid/Knob" is the nearest "Knob" below the nearest "Lid".
  Ref<SceneObject> Find(std::string_view path) const;

  /// Adds a component. `setUp` gives it its fields before its first hook runs.
  template <class T>
  T& Add(const std::function<void(T&)>& setUp = {}) {
    auto& component = static_cast<T&>(Attach(&MakeComponent<T>));
    if (setUp) setUp(component);
    Wake(component);
    return component;
  }

  template <class T>
  Ref<T> Get() const {
    return First<T>(Scope::Self, Search::IncludeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return All<T>(Scope::Self, Search::IncludeInactive);
  }
  template <class T>
  Ref<T> GetInParents() const {
    return First<T>(Scope::Parents, Search::IncludeInactive);
  }
  /// `Search::Active` passes over children that are switched off; the object itself always counts.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    return First<T>(Scope::Children, search);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    return All<T>(Scope::Children, search);
  }
  /// Doomed ones too. Not to be walked while hooks run.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// Changes whenever it gains a component or one is removed, so that what a search of its own components
  /// found can be kept until then.
  std::uint32_t ComponentsVersion() const { return _componentsVersion; }

  /// Dooms it with all below it: searches and frame hooks pass it over from now on, and it is destroyed at
  /// the end of the frame.
  void Destroy();
  /// Destroys it after that much scaled time.
  void DestroyAfter(float seconds);
  /// Destroys it within the call. Safe from its own callbacks: the memory lasts until the frame ends.
  void DestroyNow();
  bool IsDoomed() const { return _isDoomed; }

  /// Lets a root outlive the scene that it was made in.
  void KeepAcrossScenes();

 private:
  friend class Component;
  friend class ObjectTree;
  friend class SceneGraph;

  enum class Scope { Self, Parents, Children };
  /// Returns true to end the search.
  using Visitor = std::function<bool(Component&)>;

  template <class T>
  Ref<T> First(Scope scope, Search search) const {
    T* found = nullptr;
    Visit(scope, search, [&](auto& component) { return (found = Cast<T>(component)) != nullptr; });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All(Scope scope, Search search) const {
    std::vector<Ref<T>> found;
    Visit(scope, search, [&](auto& component) {
      if (auto* match = Cast<T>(component)) found.emplace_back(match);
      return false;
    });
    return found;
  }

  bool Visit(Scope scope, Search search, const Visitor& visitor) const;

  /// A `dynamic_cast` that fails is slow, and a search fails on most components, so each thread remembers
  /// which types of component are not a `T`.
  template <class T, class C>
  static T* Cast(C& component) {
    thread_local std::unordered_map<const std::type_info*, bool> isOne;
    const auto [known, isNew] = isOne.try_emplace(&typeid(component), false);
    if (!isNew && !known->second) return nullptr;
    T* cast = dynamic_cast<T*>(&component);
    known->second = cast != nullptr;
    return cast;
  }

  Component& Attach(ComponentFactory factory);
  static void Wake(Component& component);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child, bool keepWorldPlacement = false);
  std::unique_ptr<SceneObject> LeaveParent();
  void InheritState(std::vector<Ref<Component>>& affected);
  void RefreshState();
  void MarkDoomed();
  void EndLives();

  std::string _name;
  std::string _tag;
  Layer _layer;
  int _instanceId;
  std::uint32_t _componentsVersion = 0;
  int _deactivations = 0;  ///< Routines note it, and end when it has changed.
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isInScene = false;
  bool _isDoomed = false;
  bool _isDying = false;
  bool _outlivesScene = false;
  SceneObject* _parent = nullptr;  ///< For a root in the scene, the scene's hidden holder.
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace gc
