/*
 * Runs the hooks of the scene's components and carries out destruction in two steps. Components
 * that are awake stand in one list, which the frame, pause, focus and quit hooks walk; start hooks
 * have a queue of their own, drained before each frame hook. Destroying ends a life at once but
 * parks the memory in `_remains`, and `EndFrame` frees it.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <utility>

namespace gc {

SceneGraph& SceneGraph::Instance() {
  static Global<SceneGraph> graph;
  return *graph;
}

int SceneGraph::NextInstanceId() {
  static Global<int> lastId;
  return ++*lastId;
}

// The top has no parent to inherit from, so `InheritState` leaves these flags alone and hands them
// down to the roots.
SceneGraph::SceneGraph() : _top("") {
  _top._isInScene = true;
  _top._isActive = true;
}

SceneObject& SceneGraph::Insert(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent) {
  return (parent ? *parent : _top).Adopt(std::move(tree));
}

void SceneGraph::InsertChildrenOf(SceneObject& holder) {
  for (const Ref<SceneObject>& child : holder.Children()) _top.Adopt(child->LeaveParent());
  _top.RefreshState();
}

void SceneGraph::Enlist(Component& component) {
  component._awakeIndex = static_cast<int>(_awake.size());
  _awake.push_back(&component);
  if (!component._isStarted) _unstarted.emplace_back(component);
}

// Leaves a gap instead of erasing, so that the other indices and a walk in progress stay valid.
// The component must be enlisted, as its index is used unchecked.
void SceneGraph::Delist(Component& component) { _awake[std::exchange(component._awakeIndex, -1)] = nullptr; }

// The list may grow during the walk but must not shrink, so `EndFrame` has no place inside a hook.
template <class Call>
void SceneGraph::ForEachAwake(Call call) {
  // By index: hooks add to the list. What they add waits for the next round.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = _awake.size(); i < count; ++i) {
    Component* component = _awake[i];
    if (component && !component->IsDoomed()) Guarded(component->Life(), [&] { call(*component); });
  }
}

void SceneGraph::RunStartHooks() {
  while (!_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      // One that fell asleep before its turn is dropped here; `Enlist` queues it again when it
      // wakes.
      if (!component || !component->_isAwake || component->IsDoomed()) continue;
      // A component that woke, slept and woke again before this round is queued twice. The flag is
      // set before the call, so the second entry does nothing.
      if (!std::exchange(component->_isStarted, true))
        Guarded(component.Life(), [&] { component->OnStart(); });
    }
  }
}

void SceneGraph::RunFrameHook(void (Component::*hook)()) {
  RunStartHooks();
  ForEachAwake([hook](Component& component) {
    if (component._isStarted) (component.*hook)();
  });
}

void SceneGraph::RunPauseHooks(bool paused) {
  ForEachAwake([paused](Component& component) { component.OnPause(paused); });
}

void SceneGraph::RunFocusHooks(bool focused) {
  ForEachAwake([focused](Component& component) { component.OnFocus(focused); });
}

void SceneGraph::RunQuitHooks() {
  ForEachAwake([](Component& component) { component.OnQuit(); });
}

void SceneGraph::Unload() {
  for (const Ref<SceneObject>& root : _top.Children()) {
    if (root && !root->_outlivesScene) root->DestroyNow();
  }
}

void SceneGraph::Clear() {
  // Latest first, and the scene's own objects before the services that they use while they go.
  while (_top.ChildCount() > 0) {
    // The search starts afresh each time, because destroy hooks may add roots. With roots A
    // (kept), B, C (kept) and D, the order is D, B, C, A.
    const auto last = std::find_if(_top._children.rbegin(), _top._children.rend(),
                                   [](const auto& root) { return !root->_outlivesScene; });
    (last == _top._children.rend() ? _top._children.back() : *last)->DestroyNow();
  }
  EndFrame();
}

void SceneGraph::DestroyNow(Component& component) {
  component.RunDestroyHook();
  if (!component.Life().IsAlive()) return;  // A hook destroyed its object.

  component.EndLife();
  ++component._object->_componentsVersion;
  auto& siblings = component._object->_components;
  // Looked up only now, since the hook may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  _remains.push_back(std::move(*place));
  siblings.erase(place);
}

void SceneGraph::EndFrame() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
  }
  std::exchange(_remains, {}).clear();

  if (std::erase(_awake, nullptr) == 0) return;
  // Closing gaps shifts what follows: in [A, null, C], C moves from 2 to 1, and `Delist` relies on
  // that number.
  for (std::size_t i = 0; i < _awake.size(); ++i) _awake[i]->_awakeIndex = static_cast<int>(i);
}

}  // namespace gc
