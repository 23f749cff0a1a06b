/*
 * Checks path finding over a small scene of box colliders. The fixture spawns the ground before a
 * test body runs, and the tests query one shared path object, which the next query overwrites.
 * Return value and status are checked together, since a partial path also returns true.
 */
#include "engine/navmesh/nav_mesh.h"

#include "support/engine_test.h"

namespace gc {
namespace {

using Status = NavMeshPath::Status;

class NavMeshTest : public EngineTest {
 protected:
  // A yard with a wall across most of it, and a bridge to an island.
  SceneObject& _ground = Spawn(R"(
    NavMeshSurface:
    children:
      - {name: Yard, position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}
      - {name: Wall, position: [0, 1, -1.5], BoxCollider: {size: [0.5, 2, 7]}}
      - {name: Bridge, position: [7, -0.5, 0], BoxCollider: {size: [4, 1, 3]}, NavMeshArea: {area: 3}}
      - {name: Island, position: [11, -0.5, 0], BoxCollider: {size: [4, 1, 4]}})");
  NavMeshPath _path;
};

TEST_F(NavMeshTest, APathGoesRoundAWallWithRoomToSpare) {
  ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -3}, {3, 0, -3}, NavMesh::kAllAreas, _path));

  EXPECT_EQ(_path.status, Status::Complete);
  EXPECT_THAT(_path.corners.front(), IsNear({-3, 0, -3}, 0.2f));
  EXPECT_THAT(_path.corners.back(), IsNear({3, 0, -3}, 0.2f));
  // The wall spans z from -5 to 2 and is flush with the yard's edge at -5, so the way round lies
  // past z = 2. The turn is expected near 2.6, clear of the wall's end.
  EXPECT_NEAR(std::ranges::max(_path.corners, {}, [](Vec3 corner) { return corner.z; }).z, 2.6f, 0.25f);
}

TEST_F(NavMeshTest, AMaskedAreaIsNotCrossed) {
  ASSERT_TRUE(NavMesh::CalculatePath({3, 0, 0}, {11, 0, 0}, NavMesh::kAllAreas, _path));
  EXPECT_EQ(_path.status, Status::Complete);

  // The mask clears bit 3, the bridge's area, so the path ends where the yard does, at x = 5.
  ASSERT_TRUE(NavMesh::CalculatePath({3, 0, 0}, {11, 0, 0}, ~(1 << 3), _path));
  EXPECT_EQ(_path.status, Status::Partial);
  EXPECT_NEAR(_path.corners.back().x, 5, 0.2f);
}

TEST_F(NavMeshTest, ThereIsNoPathWithoutGround) {
  ASSERT_TRUE(NavMesh::CalculatePath({3, 0, 0}, {4, 0, 0}, NavMesh::kAllAreas, _path));
  // A failed query must also drop the corners left by the successful one before it.
  EXPECT_FALSE(NavMesh::CalculatePath({3, 0, 0}, {3, 0, 30}, NavMesh::kAllAreas, _path));
  EXPECT_EQ(_path.status, Status::Invalid);
  EXPECT_TRUE(_path.corners.empty());

  _ground.SetActive(false);
  Spawn("NavMeshSurface:");
  Spawn("{NavMeshSurface: , BoxCollider: {size: 0.3}}");
  EXPECT_FALSE(NavMesh::CalculatePath({3, 0, 0}, {4, 0, 0}, NavMesh::kAllAreas, _path));
}

}  // namespace
}  // namespace gc
