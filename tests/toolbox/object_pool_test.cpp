/*
 * Spawns and recycles instances of small templates and checks which instance comes back, and in
 * what state. The pools are reached through static calls with the template as the key, so an
 * instance passes from spawned to pooled and back without a test holding a pool itself.
 */
#include "support/engine_test.h"
#include "toolbox/object_pool/kvx_object_pool_manager.h"
#include "toolbox/object_pool/particle_pooling.h"

namespace gc::JXToolbox::Packages::KvxObjectPool {
namespace {

using Pools = KvxObjectPoolManager;
using testing::ElementsAre;

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() { WriteContent("Coin.yaml", "{position: [0, 1, 0], scale: 2}"); }

  static Template<> Coin() { return Template<>::Load("Coin"); }
};

TEST_F(ObjectPoolTest, ARecycledInstanceComesBackResetAndPlacedAsAsked) {
  const Ref<SceneObject> first = Pools::Spawn(Coin());
  const Ref<SceneObject> second = Pools::Spawn(Coin());
  EXPECT_TRUE(first->IsActive() && Pools::IsSpawned(first));
  EXPECT_EQ(Pools::CountPooled(Coin()), 0);
  // With true the result is added to the given list, so second stands there twice; without it the
  // list is replaced.
  EXPECT_THAT(Pools::GetSpawned<SceneObject>(Coin(), {second}, true), ElementsAre(second, first, second));
  EXPECT_THAT(Pools::GetSpawned<SceneObject>(Coin(), {second}), ElementsAre(first, second));

  second->SetLocalScale(9);
  second->SetPosition(Vec3(9));
  Pools::Recycle(second);
  Pools::Recycle(first);
  EXPECT_FALSE(first->IsActive() || Pools::IsSpawned(first));
  EXPECT_THAT(Pools::GetPooled(Coin()), ElementsAre(second, first));

  SceneObject& shelf = Spawn("{position: [5, 0, 0], rotation: [0, 90, 0]}");
  // The pool hands out in the order of recycling, so second comes first. Its scale of 9 is undone,
  // and the template's position of 0, 1, 0 is taken relative to the shelf at 5, 0, 0.
  EXPECT_EQ(Pools::Spawn(Coin(), {.parent = shelf}), second);
  EXPECT_THAT(second->Position(), IsNear({5, 1, 0}));
  EXPECT_EQ(second->LocalScale(), Vec3(2));
  // A position and rotation that are passed in are world values: the shelf's place and its turn of
  // 90 degrees are not added.
  Pools::Spawn(Coin(), {shelf, Vec3(1, 2, 3), Euler(30, 0, 0)});
  EXPECT_THAT(first->Position(), IsNear({1, 2, 3}));
  EXPECT_THAT(first->Rotation(), IsNear(Euler(30, 0, 0)));
}

TEST_F(ObjectPoolTest, StartupPoolsAreMadeOnceAtTheChosenMoment) {
  // The counts are taken after the spawn, after one frame and after the manual call. A last count
  // of 3 rather than 6 shows that the pools are not made twice.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"Awake", {3, 3, 3}}, {"Start", {0, 3, 3}}, {"CallManually", {0, 0, 3}}};
  for (const auto& [mode, expected] : cases) {
    Relaunch();
    Spawn(fmt::format(
        "KvxObjectPoolManager: {{startupPoolMode: {}, startupPools: [{{size: 3, prefab: Coin}}]}}", mode));
    std::vector<int> counts{Pools::CountAllPooled()};
    Tick();
    counts.push_back(Pools::CountAllPooled());
    Pools::CreateStartupPools();
    counts.push_back(Pools::CountAllPooled());
    EXPECT_EQ(counts, expected) << mode;
  }
}

TEST_F(ObjectPoolTest, WhatWasDestroyedIsNeverHandedOut) {
  const Template<> coin = Coin();
  const Ref<SceneObject> twice = Pools::Spawn(coin);
  Pools::Recycle(twice);
  // Recycling an instance that is no longer spawned takes it out of use, so the next Spawn gives
  // another one.
  Pools::Recycle(twice);
  const Ref<SceneObject> lost = Pools::Spawn(coin);
  EXPECT_NE(lost, twice);

  Pools::Spawn(coin);
  lost->DestroyNow();
  // The destroyed coin is still counted among the spawned until RecycleAll clears the books.
  EXPECT_EQ(Pools::CountSpawned(coin), 2);
  Pools::RecycleAll();
  EXPECT_EQ(Pools::CountSpawned(coin), 0);

  WriteContent("Empty.scene.yaml", "objects: []");
  Scene::Load("Empty");
  Tick();
  EXPECT_EQ(Pools::CountPooled(coin), 1);
  // The pool counts one entry after the scene change; Spawn uses it up and must give a live
  // object.
  const Ref<SceneObject> fresh = Pools::Spawn(coin);
  EXPECT_TRUE(fresh->IsActive());
  EXPECT_EQ(Pools::CountPooled(coin), 0);

  ObjectPoolExtensions::DestroyAll(coin);
  Tick();
  EXPECT_FALSE(fresh);

  const Ref<SceneObject> original = Spawn("{}");
  Pools::CreatePool(original, 2);
  original->DestroyNow();
  // A pool of two was made, yet without its original nothing is handed out.
  EXPECT_FALSE(Pools::Spawn(original));
}

TEST_F(ObjectPoolTest, AnEffectReturnsToItsPoolWhenItHasPlayed) {
  WriteContent("Pop.yaml", "{template: Effects/Puff, ParticleHandlerBehaviour: }");
  Spawn("ParticleController: {particles: {Pop: 1}}");
  const auto pop = Template<ParticleSystem>::Load("Pop");
  const Ref<ParticleSystem> parked = Pools::GetPooled<ParticleSystem>(pop).at(0);

  // The same instance plays at both places. Bounds around -10 in the second round show that no
  // particles are left from the first.
  for (const float x : {10.0f, -10.0f}) {
    EXPECT_EQ(ParticlePooling::ParticleExtensions::Play(pop, {x, 0, 0}), parked);
    Run(0.1);
    EXPECT_NEAR(parked->WorldBounds().Center().x, x, 1);
    EXPECT_TRUE(RunUntil([&] { return Pools::CountPooled(pop) == 1; }, 2));
  }
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::KvxObjectPool
