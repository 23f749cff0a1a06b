#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace gc {

/// The inside of the scene: who owns the roots, which components get frame hooks, and what is to be
/// destroyed. For the engine; game code uses "engine/scene/scene.h".
class SceneGraph {
 public:
  static SceneGraph& Instance();
  static int NextInstanceId();

  SceneGraph();

  SceneObject& Top() { return _top; }

  /// Puts a tree into the scene under `parent`, or as a root. Its hooks do not run before `Wake`.
  SceneObject& Insert(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent);
  static void Wake(SceneObject& tree) { tree.RefreshState(); }
  /// Makes roots of the children of `holder`; all of them are in place before the first hook runs.
  void InsertChildrenOf(SceneObject& holder);

  void RunStartHooks();
  void RunPhysicsStepHooks() { RunFrameHook(&Component::OnPhysicsStep); }
  void RunUpdateHooks() { RunFrameHook(&Component::OnUpdate); }
  void RunLateUpdateHooks() { RunFrameHook(&Component::OnLateUpdate); }
  void RunPauseHooks(bool paused);
  void RunFocusHooks(bool focused);
  void RunQuitHooks();

  /// Destroys the roots that are not kept across scenes.
  void Unload();
  /// Destroys everything, and what the dying make.
  void Clear();
  /// Destroys what is doomed, and frees what was destroyed.
  void EndFrame();

 private:
  friend class Component;
  friend class SceneObject;

  void Enlist(Component& component);
  void Delist(Component& component);
  void RunFrameHook(void (Component::*hook)());
  template <class Call>
  void ForEachAwake(Call call);
  void DestroyNow(Component& component);

  SceneObject _top;
  std::vector<Component*> _awake;  ///< In the order they woke; null where one went to sleep in this frame.
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Tracked>> _remains;  ///< Destroyed, but perhaps still on the call stack.
};

}  // namespace gc
