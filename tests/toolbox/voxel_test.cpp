/*
 * Builds a row of four cubes from content written on the spot and lets simulated physics run on
 * them. The fixture fills the volume and hangs the cubes under one root, and the tests then switch
 * physics, set off explosions or deal out layers through the components on that root. Results are
 * read mostly as cube positions after a stretch of game time.
 */
#include "support/engine_test.h"
#include "toolbox/voxel/rigidbody_exploder.h"
#include "toolbox/voxel/voxel_volume_behaviour.h"

namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours {
namespace {

class VoxelTest : public EngineTest {
 protected:
  VoxelTest() {
    WriteContent("Cube.yaml", R"(
      MeshRenderer: {model: {box: 1}}
      BoxCollider:
      RigidBody:
      CubeBehaviour: {renderer: ., rigidbody: .})");
    WriteContent("Row.voxels.yaml", R"(data:
      cubes:
        - {localPosition: [-1, 0, 0], size: 0.5, material: {color: coral}}
        - {localPosition: [1, 0, 0], size: 0.5}
        - {localPosition: [2, 0, 0], size: 0.5}
        - {localPosition: [9, 0, 0], size: 0.5})");

    _volume.Initialize(Asset<Models::VoxelVolumeSModel>::Load("Row")->Data);
    // Initialize has to come first, because it gives Cubes the size that this loop runs over.
    // Instantiating in this order also makes child i of the root the cube i that Place looks up.
    for (std::size_t i = 0; i < _volume.Cubes.size(); ++i) {
      _volume.Cubes[i] = Template<CubeBehaviour>::Load("Cube").Instantiate({.parent = _root});
      _volume.Cubes[i]->Initialize(_volume.Data.Cubes[i]);
    }
  }

  Vec3 Place(int cube) const { return _root.Child(cube).Position(); }

  // Declared before the two references below, whose initializers read it. All three are ready
  // before the constructor body runs.
  SceneObject& _root = Spawn(R"(
    VoxelVolumeBehaviour:
    RigidbodyExploder: {explosionForce: 4, explosionRadius: 4, explosionDamping: 0.5})");
  VoxelVolumeBehaviour& _volume = *_root.Get<VoxelVolumeBehaviour>();
  RigidbodyExploder& _exploder = *_root.Get<RigidbodyExploder>();
};

TEST_F(VoxelTest, CubesHangWhileKinematicAndFallOtherwise) {
  EXPECT_EQ(_root.GetInChildren<MeshRenderer>()->SharedMaterial(), _volume.Data.Cubes[0].Material);
  _volume.SetPhysics(true);
  _volume.Cubes[1]->SetPhysic(false);
  // The volume already has this state, so the repeated call must not reach the cubes. Cube 1,
  // released on its own, therefore still falls: about 1.2 units in half a second.
  _volume.SetPhysics(true);
  Run(0.5);
  EXPECT_EQ(Place(0), Vec3(-1, 0, 0));
  EXPECT_LT(Place(1).y, -1);

  _volume.SetPhysics(false);
  Run(0.5);
  EXPECT_LT(Place(0).y, -1);
}

TEST_F(VoxelTest, OnlyAnExplosionWithASourceFreesTheBodies) {
  _exploder.Initialize(_root.GetAllInChildren<RigidBody>());
  _exploder.Explode({});
  Run(0.5);
  EXPECT_EQ(Place(0), Vec3(-1, 0, 0));

  RigidBody& ball = *Spawn("RigidBody:").Get<RigidBody>();
  ball.SetVelocity({0, 0, 2});
  // The exploder's list was filled earlier and still names this body, so the explosion has to cope
  // with a destroyed entry. The cube at x = 9 now becomes child 2.
  _root.Child(2).DestroyNow();
  _exploder.Explode({}, ball);
  Run(1);
  // The push fades with distance: 4 * (1 - 1/4) = 3 moves the cube from -1 to -4 in one second.
  // The ball's speed of 2, damped by 0.5, adds 1 in z, and gravity takes 4.9 in y.
  EXPECT_THAT(Place(0), IsNear({-4, -4.9f, 1}, 0.1f));
  EXPECT_THAT(Place(1), IsNear({4, -4.9f, 1}, 0.1f));
  // Eight units or more lie between this cube and the blast of radius 4, so it gets no push in x,
  // yet it is freed and carried along in z.
  EXPECT_THAT(Place(2), IsNear({9, -4.9f, 1}, 0.1f));
}

TEST_F(VoxelTest, BodiesTakeTheLayersInTurn) {
  _exploder.SetRigidbodies();
  _exploder.DistributeVoxelsToLayers();
  std::vector<std::string> layers;
  for (const Ref<SceneObject>& cube : _root.Children()) layers.push_back(cube->GetLayer().Name());
  // Three layers serve four cubes, so the fourth starts again at the first layer.
  EXPECT_THAT(layers, testing::ElementsAre("Voxel", "Voxel2", "Voxel3", "Voxel"));
}

TEST_F(VoxelTest, MaterialsAreFoundByColourAndASeparatedVolumeForgetsWhenEnabled) {
  WriteContent("Paints.color-materials.yaml", R"(materials: {"#FF0000": {finish: gold}})");
  // The key in the content has no alpha, and it is found as a fully opaque colour.
  EXPECT_TRUE(Asset<Models::ColorMaterials>::Load("Paints")->Materials.ContainsKey({255, 0, 0, 255}));

  const auto volume = Spawn("VolumeBehaviour:").Get<VoxelSeperator::Behaviours::VolumeBehaviour>();
  volume->OpenPhysics();
  EXPECT_TRUE(volume->RigidbodiesActivated());
  volume->SetEnabled(false);
  volume->SetEnabled(true);
  EXPECT_FALSE(volume->RigidbodiesActivated());
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::Voxel::Scripts::Behaviours
