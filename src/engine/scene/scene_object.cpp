/*
 * Keeps the tree of objects, the flags that flow down it, and the searches through it. A change of
 * parent or of the switch ends in `RefreshState`, which settles the flags of the whole subtree
 * before any component reacts. Hooks may change the tree again, so lists walked while they run
 * hold a `Ref` to each entry and check it. `Destroy` only marks and queues a subtree; `DestroyNow`
 * runs its hooks, ends its lives and passes the memory to the scene graph.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/scene_graph.h"

namespace gc {
namespace {

Routine DestroyLater(SceneObject& object, float seconds) {
  co_await Seconds(seconds);
  object.Destroy();
}

/// Doomed ones too, which no search finds.
std::vector<Ref<Component>> ComponentsInTree(const SceneObject& root) {
  std::vector<Ref<Component>> found;
  for (const auto& component : root.Components()) found.emplace_back(component.get());
  for (int i = 0; i < root.ChildCount(); ++i) {
    std::ranges::copy(ComponentsInTree(root.Child(i)), std::back_inserter(found));
  }
  return found;
}

}  // namespace

SceneObject::SceneObject(std::string name)
    : _name(std::move(name)), _instanceId(SceneGraph::NextInstanceId()) {}

// Matters for trees that never went through `DestroyNow`, such as templates. After `DestroyNow`
// the lives have ended already and this does nothing.
SceneObject::~SceneObject() { EndLives(); }

std::string SceneObject::Path() const {
  const Ref<SceneObject> parent = Parent();
  return parent ? parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActiveSelf, active) != active) RefreshState();
}

Ref<SceneObject> SceneObject::Parent() const {
  // The hidden top is in the scene but has no parent, which tells it from the root of a template;
  // that one is reported like any other parent.
  const bool isTop = _parent && _parent->_isInScene && !_parent->_parent;
  return isTop ? nullptr : _parent;
}

SceneObject& SceneObject::Root() {
  const Ref<SceneObject> parent = Parent();
  return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPlacement) {
  SceneObject& holder = parent ? *parent : SceneGraph::Instance().Top();
  if (&holder == _parent || _isDying) return;
  if (!_isInScene || !holder._isInScene) Fail("{} cannot move into or out of a template", Path());
  // Such a move would cut the subtree off from the scene and leave it owning itself in a ring.
  if (holder.IsWithin(*this)) Fail("{} cannot become a child of itself", Path());

  // Leaving a doomed parent does not save it.
  if (_isDoomed) SceneGraph::Instance()._doomedObjects.emplace_back(this);
  holder.Adopt(LeaveParent(), keepWorldPlacement).RefreshState();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Positions count doomed children too, as do `ChildCount` and `Child`, so they need not match
// places in the list from `Children`.
int SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::unique_ptr<SceneObject> self = LeaveParent();
  // The object has already left, so the count is one lower and the last valid place equals it.
  // Moving A of [A, B, C] to 5 leaves [B, C], clamps 5 to 2 and gives [B, C, A]. `LeaveParent`
  // keeps `_parent` set, which this line needs.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
  return *_children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) {
    if (!child->_isDoomed) children.emplace_back(child.get());
  }
  return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);

  // Grows while it is walked, hence the index; children join behind all objects of the levels
  // above, so the nearest match comes first.
  std::vector<const SceneObject*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_isDoomed) continue;
      // The first match is final. For "Lid/Knob", a nearest "Lid" without a "Knob" gives null,
      // even if a farther "Lid" has one.
      if (child->_name == name)
        return slash == path.npos ? Ref<SceneObject>(child.get()) : child->Find(path.substr(slash + 1));
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool SceneObject::Visit(Scope scope, Search search, const Visitor& visitor) const {
  // What is doomed can still find its own components, which it needs in order to clean up.
  for (const auto& component : _components) {
    if (!component->_isDoomed && visitor(*component)) return true;
  }
  // The way up ignores `search`, so components of switched-off parents are found too.
  if (scope == Scope::Parents) return _parent && _parent->Visit(scope, search, visitor);
  if (scope == Scope::Self) return false;

  return std::ranges::any_of(_children, [&](const auto& child) {
    // A live object passes over its doomed children, while a doomed one still sees its own, which
    // are doomed along with it.
    const bool isHidden =
        child->_isDoomed != _isDoomed || (search == Search::Active && !child->_isActiveSelf);
    return !isHidden && child->Visit(scope, search, visitor);
  });
}

// Runs no hook, so that fields can be set first; the caller must `Wake` the component afterwards.
Component& SceneObject::Attach(ComponentFactory factory) {
  Component& component = *_components.emplace_back(factory());
  ++_componentsVersion;
  component._object = this;
  component._factory = factory;
  return component;
}

void SceneObject::Wake(Component& component) { component.RefreshState(); }

// Only links the child in. The active and scene flags stay stale until the caller runs
// `RefreshState`, which lets several children be placed before any hook. A child of a doomed
// parent is doomed at once and goes with it.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child, bool keepWorldPlacement) {
  SceneObject& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.Transform::Attach(this, keepWorldPlacement);
  if (_isDoomed) adopted.MarkDoomed();
  return adopted;
}

// Needs a parent, and hands ownership to the caller: dropping the result frees the whole subtree.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::InheritState(std::vector<Ref<Component>>& affected) {
  if (_parent) {
    // A dying object counts as inactive whatever its switch says, and everything below follows.
    // The switches themselves are not touched, so a child of a parent that is turned off and on
    // comes back as it was.
    const bool isActive = _isActiveSelf && _parent->_isActive && !_isDying;
    _isInScene = _parent->_isInScene;
    // A count, not a flag: an object switched off and on again within a frame goes from 3 to 4, so
    // a routine that noted 3 can still tell.
    if (_isActive && !isActive) ++_deactivations;
    if (std::exchange(_isActive, isActive) != isActive) {
      for (const auto& component : _components) affected.emplace_back(component.get());
    }
  }
  for (const auto& child : _children) child->InheritState(affected);
}

void SceneObject::RefreshState() {
  // All flags first: a hook must see the whole tree in its new state, and may change it again.
  std::vector<Ref<Component>> affected;
  InheritState(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->RefreshState();
  }
}

// Queues nothing: what lies below is destroyed with the top of the subtree, which `Destroy`
// queues.
void SceneObject::MarkDoomed() {
  _isDoomed = true;
  for (const auto& child : _children) child->MarkDoomed();
}

void SceneObject::Destroy() {
  if (_isDoomed) return;
  if (!_isInScene) Fail("{} belongs to a template and cannot be destroyed", Path());
  MarkDoomed();
  SceneGraph::Instance()._doomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(float seconds) { Routines::Start(DestroyLater(*this, seconds)); }

void SceneObject::DestroyNow() {
  // Hooks may ask for the same destruction again; the first call finishes the work.
  if (_isDying || !Life().IsAlive()) return;
  Destroy();
  _isDying = true;
  // Switches the whole subtree off before the first destroy hook, while every object is still in
  // place.
  RefreshState();
  for (const Ref<Component>& component : ComponentsInTree(*this)) {
    if (component) component->RunDestroyHook();
  }
  if (!Life().IsAlive()) return;  // A hook destroyed a parent.

  // Lives end before the object leaves, so the entry that `Destroy` queued is passed over in
  // `EndFrame`.
  EndLives();
  SceneGraph::Instance()._remains.push_back(LeaveParent());
}

void SceneObject::EndLives() {
  if (!Life().IsAlive()) return;
  EndLife();
  for (const auto& component : _components) component->EndLife();
  for (const auto& child : _children) child->EndLives();
}

// Only roots are asked for this flag, so a kept object that later gets a parent shares that
// parent's fate.
void SceneObject::KeepAcrossScenes() {
  if (Parent()) Fail("{} is not a root, so it cannot outlive its scene", Path());
  _outlivesScene = true;
}

}  // namespace gc
