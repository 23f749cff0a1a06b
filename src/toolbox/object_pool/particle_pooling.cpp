/*
 * Runs effects through the object pool: the controller fills the pools on awake, `Play` spawns an
 * instance, and the handler on that instance recycles it when it stops.
 */
#include "toolbox/object_pool/particle_pooling.h"

#include "toolbox/object_pool/kvx_object_pool_manager.h"

namespace gc::JXToolbox::Packages::ParticlePooling {

using KvxObjectPool::KvxObjectPoolManager;

GC_COMPONENT(ParticleController);
GC_COMPONENT(ParticleHandlerBehaviour);

void ParticleController::Describe(Fields& fields) {
  SingletonBehaviour::Describe(fields);
  fields.Add("particles", _particles);
}

void ParticleController::OnAwake() {
  for (const auto& [prefab, size] : _particles) KvxObjectPoolManager::CreatePool(prefab, size);
}

void ParticleHandlerBehaviour::OnCreate() {
  // Subscribed once per instance, which serves all its later plays. An instance that no pool has
  // spawned is destroyed on stopping.
  Get<ParticleSystem>()->Stopped.Add(this, [this] { KvxObjectPoolManager::Recycle(Object()); });
}

Ref<ParticleSystem> ParticleExtensions::Play(const Template<ParticleSystem>& prefab, Vec3 position) {
  return KvxObjectPoolManager::Spawn<ParticleSystem>(prefab, {.position = position});
}

}  // namespace gc::JXToolbox::Packages::ParticlePooling
