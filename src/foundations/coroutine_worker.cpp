/*
 * Makes the one worker object on demand and keeps a list of registered keys in step with the
 * controller's events. Routines started without a key raise no such event and do not show up in
 * the list.
 */
#include "foundations/coroutine_worker.h"

#include "engine/scene/scene.h"
#include "foundations/coroutine_controller.h"

namespace gc::KorvaxCoroutine {

GC_COMPONENT(CoroutineWorker);

CoroutineWorker& CoroutineWorker::Instance() {
  static Ref<CoroutineWorker> instance;
  if (!instance) {
    SceneObject& object = Scene::Create("_CoroutineWorker");
    // Otherwise the worker would go with whichever scene happened to need it first.
    object.KeepAcrossScenes();
    instance = object.Add<CoroutineWorker>();
  }
  return *instance;
}

void CoroutineWorker::OnCreate() {
  CoroutineController::CoroutineStarted.Add(this, &CoroutineWorker::OnCoroutineStarted);
  CoroutineController::CoroutineFinished.Add(this, &CoroutineWorker::OnCoroutineFinished);
}

void CoroutineWorker::OnCoroutineStarted(const KvxCoroutine& coroutine) {
  _activeCoroutines.push_back(coroutine.Key());
}

void CoroutineWorker::OnCoroutineFinished(const KvxCoroutine& coroutine, bool /*stopped*/) {
  const auto key = std::ranges::find(_activeCoroutines, coroutine.Key());
  // A key registered before OnCreate began to listen is not in the list.
  if (key != _activeCoroutines.end()) _activeCoroutines.erase(key);
}

}  // namespace gc::KorvaxCoroutine
