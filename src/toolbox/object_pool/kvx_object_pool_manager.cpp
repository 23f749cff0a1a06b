/*
 * Lends out instances of templates and takes them back instead of destroying them. Each pool moves
 * its instances between two lists: `SpawnObject` takes the one parked longest and places it, and
 * `Recycle` returns it to the end of the queue under the inactive holder. The static operations
 * share the state of one manager, reached through `Instance`, which also replaces a lost manager
 * or holder. Hooks may call back into the pools, so the lists are updated before an object changes
 * parent.
 */
#include "toolbox/object_pool/kvx_object_pool_manager.h"

#include "engine/scene/scene.h"

namespace gc::JXToolbox::Packages::KvxObjectPool {
namespace {

bool IsUsable(const Ref<SceneObject>& object) { return object && !object->IsDoomed(); }

}  // namespace

GC_COMPONENT(KvxObjectPoolManager);

void KvxObjectPoolManager::StartupPool::Describe(Fields& fields) {
  fields.Add("size", Size);
  fields.Add("prefab", Prefab);
}

void KvxObjectPoolManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("startupPoolMode", _startupPoolMode);
  fields.Add("startupPools", _startupPools);
}

void KvxObjectPoolManager::OnCreate() {
  Object().SetParent({});
  Object().KeepAcrossScenes();
  // Must be set before the pools are made: `CreateStartupPools` goes through `Instance`, which
  // would otherwise search for a manager or create another.
  _instance = this;
  if (_startupPoolMode == StartupPoolModes::Awake) CreateStartupPools();
}

void KvxObjectPoolManager::OnStart() {
  if (_startupPoolMode == StartupPoolModes::Start) CreateStartupPools();
}

KvxObjectPoolManager& KvxObjectPoolManager::Instance() {
  if (!_instance || _instance->IsDoomed()) _instance = Scene::Find<KvxObjectPoolManager>();
  if (!_instance) _instance = Scene::Create("KvxObjectPoolManager").Add<KvxObjectPoolManager>();

  Ref<SceneObject>& holder = _instance->_pooledObjectsContainer;
  // The holder goes with its scene while the manager stays, so it is checked at every access.
  if (!IsUsable(holder)) {
    holder = Scene::Create("PooledObjects");
    holder->SetActive(false);
  }
  return *_instance;
}

void KvxObjectPoolManager::CreateStartupPools() {
  KvxObjectPoolManager& manager = Instance();
  // The flag is raised before the first pool is made, so a nested call returns at once.
  if (std::exchange(manager._startupPoolsCreated, true)) return;
  for (const StartupPool& pool : manager._startupPools) CreatePool(pool.Prefab, pool.Size);
}

void KvxObjectPoolManager::CreatePool(PoolObject prefab, int initialPoolSize) {
  // An existing pool is never enlarged: after a pool of 2, a request for 5 leaves 2.
  if (!IsUsable(prefab.object) || PoolOf(prefab)) return;

  SceneObject& original = *prefab.object;
  Pool& pool = Instance()._pools.emplace_back(
      Pool{original, {original.LocalPosition(), original.LocalScale(), original.LocalRotation()}});
  while (std::ssize(pool.parked) < initialPoolSize) pool.parked.push_back(MakeParked(pool));
}

Ref<SceneObject> KvxObjectPoolManager::SpawnObject(PoolObject prefab, const Placement& placement) {
  if (!IsUsable(prefab.object)) return {};
  // Ensures that `PoolOf` finds a pool below; when there is one already, this does nothing.
  CreatePool(prefab, 1);
  Pool& pool = *PoolOf(prefab);

  // Drops the unusable entries before the first usable one: with two dead ones ahead of A, A
  // becomes the front. If none is usable, the list is emptied and a new instance is made.
  pool.parked.erase(pool.parked.begin(), std::ranges::find_if(pool.parked, IsUsable));
  if (pool.parked.empty()) pool.parked.push_back(MakeParked(pool));
  const Ref<SceneObject> instance = pool.parked.front();
  pool.parked.erase(pool.parked.begin());
  // Already counted as spawned when `SetParent` runs its hooks, so a hook can recycle it, or spawn
  // another without getting the same one.
  pool.spawned.push_back(instance);

  // Placed before it leaves the holder, so that its hooks find it where it belongs.
  const SceneObject& space = placement.parent ? *placement.parent : Scene::Top();
  const auto& [position, scale, rotation] = pool.defaults;
  // A given position is in world space, but the instance needs it relative to its new parent.
  // Under an unrotated, unscaled parent at x = 10, a request for x = 12 becomes 2. The default is
  // already local and is used as it is.
  instance->SetLocalPosition(placement.position ? space.InverseTransformPoint(*placement.position)
                                                : position);
  instance->SetLocalRotation(placement.rotation ? Inverse(space.Rotation()) * *placement.rotation : rotation);
  instance->SetLocalScale(scale);
  instance->SetParent(placement.parent, false);
  return instance;
}

void KvxObjectPoolManager::Recycle(PoolObject instance) {
  if (Pool* pool = PoolThatSpawned(instance)) {
    Park(*pool, *instance.object);
  } else if (instance.object) {
    instance.object->Destroy();
  }
}

void KvxObjectPoolManager::RecycleAll(PoolObject prefab) {
  if (Pool* pool = PoolOf(prefab)) ParkAll(*pool);
}

void KvxObjectPoolManager::RecycleAll() {
  for (Pool& pool : Instance()._pools) ParkAll(pool);
}

bool KvxObjectPoolManager::IsSpawned(PoolObject instance) { return PoolThatSpawned(instance) != nullptr; }

int KvxObjectPoolManager::CountAllPooled() {
  int count = 0;
  for (const Pool& pool : Instance()._pools) count += static_cast<int>(pool.parked.size());
  return count;
}

void KvxObjectPoolManager::DestroyPooled(PoolObject prefab) {
  Pool* const pool = PoolOf(prefab);
  if (!pool) return;
  // The list is taken out of the pool first, so the loop does not depend on what hooks do to
  // `parked`.
  for (const Ref<SceneObject>& instance : std::exchange(pool->parked, {})) {
    if (instance) instance->Destroy();
  }
}

void KvxObjectPoolManager::DestroyAll(PoolObject prefab) {
  // Recycling first moves the spawned instances to `parked`, where `DestroyPooled` then finds them
  // all.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

KvxObjectPoolManager::Pool* KvxObjectPoolManager::PoolOf(PoolObject prefab) {
  std::list<Pool>& pools = Instance()._pools;
  const auto found = std::ranges::find(pools, prefab.object, &Pool::prefab);
  return prefab.object && found != pools.end() ? &*found : nullptr;
}

KvxObjectPoolManager::Pool* KvxObjectPoolManager::PoolThatSpawned(PoolObject instance) {
  // Without this check, an empty reference could match a spawned entry whose object is gone.
  if (!instance.object) return nullptr;
  for (Pool& pool : Instance()._pools) {
    if (std::ranges::count(pool.spawned, instance.object) > 0) return &pool;
  }
  return nullptr;
}

KvxObjectPoolManager::Objects KvxObjectPoolManager::Pooled(PoolObject prefab) {
  const Pool* pool = PoolOf(prefab);
  return pool ? pool->parked : Objects();
}

KvxObjectPoolManager::Objects KvxObjectPoolManager::Spawned(PoolObject prefab) {
  const Pool* pool = PoolOf(prefab);
  return pool ? pool->spawned : Objects();
}

Ref<SceneObject> KvxObjectPoolManager::MakeParked(const Pool& pool) {
  return Instantiate(*pool.prefab, {.parent = Instance()._pooledObjectsContainer});
}

void KvxObjectPoolManager::Park(Pool& pool, SceneObject& instance) {
  // Only a spawned instance is parked, so none can enter `parked` twice.
  if (std::erase(pool.spawned, Ref<SceneObject>(instance)) == 0) return;
  pool.parked.emplace_back(instance);
  instance.SetParent(Instance()._pooledObjectsContainer, false);
}

void KvxObjectPoolManager::ParkAll(Pool& pool) {
  // Walks a copy, because `Park` erases from `spawned`.
  for (const Ref<SceneObject>& instance : Objects(pool.spawned)) {
    if (instance) Park(pool, *instance);
  }
  std::erase(pool.spawned, Ref<SceneObject>());
}

}  // namespace gc::JXToolbox::Packages::KvxObjectPool
