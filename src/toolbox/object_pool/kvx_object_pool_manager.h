#pragma once

#include <list>
#include <vector>

#include "engine/scene/template.h"

namespace gc::JXToolbox::Packages::KvxObjectPool {

/// How the pool is told of a template or an instance: by the object, by any component of it, or by a
/// `Template`, which the caller keeps loaded.
struct PoolObject {
  PoolObject(SceneObject& target) : object(target) {}
  PoolObject(Component& component) : object(component.Object()) {}
  template <class T>
  PoolObject(const Ref<T>& ref) : object(ref ? PoolObject(*ref).object : nullptr) {}
  template <class T>
  PoolObject(const Template<T>& prefab) : object(prefab ? &prefab.Root() : nullptr) {}

  Ref<SceneObject> object;
};

/// Keeps instances of templates for reuse. Parked ones wait under an inactive holder, which goes with its
/// scene; the manager outlives scenes. Where an operation takes a `T`, it gives that component of each
/// object.
class KvxObjectPoolManager : public Component {
 public:
  enum class StartupPoolModes { Awake, Start, CallManually };

  struct StartupPool {
    void Describe(Fields& fields);

    int Size = 0;
    Template<> Prefab;
  };

  /// Makes one when the scene has none.
  static KvxObjectPoolManager& Instance();

  /// Only the first call does anything.
  static void CreateStartupPools();
  /// Does nothing when the template is missing, or has a pool.
  static void CreatePool(PoolObject prefab, int initialPoolSize = 0);

  /// A parked instance, or else a new one; empty when the template is missing. What `placement` leaves out
  /// is as the template had it when its pool was made.
  template <class T = SceneObject>
  static Ref<T> Spawn(PoolObject prefab, const Placement& placement = {}) {
    return Pick<T>(SpawnObject(prefab, placement));
  }

  /// Parks a spawned instance. Anything else, a parked instance included, is destroyed.
  static void Recycle(PoolObject instance);
  static void RecycleAll(PoolObject prefab);
  static void RecycleAll();

  static bool IsSpawned(PoolObject instance);
  // Instances that other code has destroyed are counted until a spawn or a recycling meets them.
  static int CountPooled(PoolObject prefab) { return static_cast<int>(Pooled(prefab).size()); }
  static int CountSpawned(PoolObject prefab) { return static_cast<int>(Spawned(prefab).size()); }
  static int CountAllPooled();

  template <class T = SceneObject>
  static std::vector<Ref<T>> GetPooled(PoolObject prefab, std::vector<Ref<T>> list = {},
                                       bool appendList = false) {
    return Listed(Pooled(prefab), std::move(list), appendList);
  }
  template <class T = SceneObject>
  static std::vector<Ref<T>> GetSpawned(PoolObject prefab, std::vector<Ref<T>> list = {},
                                        bool appendList = false) {
    return Listed(Spawned(prefab), std::move(list), appendList);
  }

  /// The pool itself stays.
  static void DestroyPooled(PoolObject prefab);
  static void DestroyAll(PoolObject prefab);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  struct PooledObjectTransform {
    Vec3 DefaultPosition;
    Vec3 DefaultScale;
    Quat DefaultRotation;
  };

  struct Pool {
    Ref<SceneObject> prefab;
    PooledObjectTransform defaults;
    Objects parked;  ///< In the order in which they were parked.
    Objects spawned;
  };

  template <class T>
  static Ref<T> Pick(const Ref<SceneObject>& object) {
    if constexpr (std::same_as<T, SceneObject>) {
      return object;
    } else {
      return object ? object->Get<T>() : nullptr;
    }
  }

  template <class T>
  static std::vector<Ref<T>> Listed(const Objects& objects, std::vector<Ref<T>> list, bool appendList) {
    if (!appendList) list.clear();
    for (const Ref<SceneObject>& object : objects) {
      if (object) list.push_back(Pick<T>(object));
    }
    return list;
  }

  static Pool* PoolOf(PoolObject prefab);
  static Pool* PoolThatSpawned(PoolObject instance);
  static Objects Pooled(PoolObject prefab);
  static Objects Spawned(PoolObject prefab);
  static Ref<SceneObject> SpawnObject(PoolObject prefab, const Placement& placement);
  static Ref<SceneObject> MakeParked(const Pool& pool);
  static void Park(Pool& pool, SceneObject& instance);
  static void ParkAll(Pool& pool);

  static inline Ref<KvxObjectPoolManager> _instance;

  StartupPoolModes _startupPoolMode = StartupPoolModes::Awake;
  std::vector<StartupPool> _startupPools;

  bool _startupPoolsCreated = false;
  std::list<Pool> _pools;  ///< A list, since an instance's hooks may add a pool while another is at work.
  Ref<SceneObject> _pooledObjectsContainer;
};

/// The short forms are the manager's own default arguments.
using ObjectPoolExtensions = KvxObjectPoolManager;

}  // namespace gc::JXToolbox::Packages::KvxObjectPool
