/*
 * Checks rays, box sweeps and box overlaps against a scene whose distances can be worked out by
 * hand. The fixture puts a box at z = 6 and a trigger sphere on a kinematic body at z = 3, and a
 * default ray starts at the origin and looks along z, so it meets both. Queries are made with no
 * step in between, as they must see the scene as it is at that moment.
 */
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueriesTest : public EngineTest {
 protected:
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    // A hit's object is that of the body when there is one, so the sphere on Zone is listed as
    // Near. The collider itself still leads to Zone.
    for (const RaycastHit& hit : hits) names.push_back(hit.Object().Name());
    return names;
  }

  SceneObject& _far = Spawn("{name: Far, layer: Jar, position: [0, 0, 6], BoxCollider: }");
  SceneObject& _near = Spawn(R"(
    name: Near
    position: [0, 0, 3]
    RigidBody: {isKinematic: true}
    children: [{name: Zone, SphereCollider: {isTrigger: true}}])");
};

TEST_F(QueriesTest, RaysFindTheNearestWithinReachAndMask) {
  const std::optional<RaycastHit> hit = Physics::Raycast({{0.3f, 0, -200}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Zone");
  // At x = 0.3 a sphere of radius 0.5 is 0.4 deep, so the ray enters at z = 3 - 0.4 = 2.6. The
  // normal is (0.3, 0, -0.4) / 0.5, and the distance is 200 + 2.6.
  EXPECT_THAT(hit->point, IsNear({0.3f, 0, 2.6f}, 0.002f));
  EXPECT_THAT(hit->normal, IsNear({0.6f, 0, -0.8f}, 0.05f));
  EXPECT_NEAR(hit->distance, 202.6f, 0.002f);

  EXPECT_THAT(Names(Physics::RaycastAll({})), ElementsAre("Near", "Far"));
  // Far begins at z = 5.5, just out of reach.
  EXPECT_THAT(Names(Physics::RaycastAll({}, 5.4f)), ElementsAre("Near"));
  EXPECT_THAT(Names(Physics::RaycastAll({}, kInfinity, LayerMask::Of("Jar"))), ElementsAre("Far"));
  // A ray that starts inside a collider does not report it, whether sphere or box.
  EXPECT_THAT(Names(Physics::RaycastAll({{0.1f, 0.2f, 2.9f}})), ElementsAre("Far"));
  EXPECT_THAT(Names(Physics::RaycastAll({{0.1f, 0.2f, 5.9f}})), IsEmpty());
  EXPECT_THAT([] { Physics::Raycast({Vec3(NAN)}); }, FailsWith("finite"));
}

TEST_F(QueriesTest, TheySeeChangesWithoutWaitingForAStep) {
  _far.SetPosition({0, 0, 1});
  EXPECT_THAT(Names(Physics::RaycastAll({})), ElementsAre("Far", "Near"));
  _far.Destroy();
  EXPECT_THAT(Names(Physics::RaycastAll({})), ElementsAre("Near"));
  _near.SetActive(false);
  EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(QueriesTest, AContainerIsHollow) {
  Spawn("{position: [5, 0, 0], ContainerCollider: {size: [0.2, 0.4, 0.2], flare: 2}}");
  // The ray comes in through the open top and must reach the inner floor at y = 0.
  EXPECT_NEAR(Physics::Raycast({{5.05f, 1, 0}, -kUp})->point.y, 0, 0.002f);
  for (int degrees = 0; degrees < 360; degrees += 7) {
    const auto hit = Physics::Raycast({{5, 0.2f, 0}, AngleAxis(degrees, kUp) * kForward}, 1);
    ASSERT_TRUE(hit);
    // Halfway up, the radius is midway between 0.1 at the floor and 0.2 at the flared rim, so
    // 0.15. Flat sides come a little nearer, hence 0.147 with some tolerance.
    EXPECT_NEAR(hit->distance, 0.147f, 0.004f);
  }
}

TEST_F(QueriesTest, ARoundFloorOfBoxesCoversTheRoomAndStaysWithinTheWalls) {
  // Thinner walls leave a slit between floor and wall.
  for (const float wall : {0.03f, 0.08f}) {
    SCOPED_TRACE(fmt::format("wall {}", wall));
    Relaunch();
    Spawn(fmt::format("ContainerCollider: {{size: [0.4, 0.1, 0.4], wall: {}, boxFloor: true}}", wall));
    // The distance to the middle of a side, about 0.193, for a ring of twelve flat sides with
    // corners at 0.2.
    const float inner = 0.2f * std::cos(kPi / 12);
    for (int degrees = 0; degrees < 360; degrees += 5) {
      const Vec3 way = AngleAxis(degrees, kUp) * kForward;
      for (const float radius : {0.0f, 0.3f * inner, 0.6f * inner, 0.97f * inner}) {
        const auto hit = Physics::Raycast({way * radius + kUp, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 0, 1e-4f);
      }
      // Corners of a twelve-sided outline lie 1 / cos(15 degrees) = 1.035 times as far out as its
      // sides. At 1.04 the ray is just past them, so a hit would mean a floor box sticks out.
      EXPECT_FALSE(Physics::Raycast({way * (inner + wall) * 1.04f + kUp, -kUp}));
    }
  }
}

TEST_F(QueriesTest, BoxesSweepAndOverlap) {
  const Vec3 half(0.25f);
  const std::vector<RaycastHit> hits = Physics::BoxCastAll({{0.7f, 0.7f, 0}}, half, {}, 10);
  // The swept box reaches Far, as 0.7 is less than 0.5 + 0.25. Its nearest edge passes the
  // sphere's axis at 0.45 on both x and y, or 0.64 away, so Near is missed. Contact comes at 5.5 -
  // 0.25 = 5.25.
  ASSERT_THAT(Names(hits), ElementsAre("Far"));
  EXPECT_NEAR(hits[0].distance, 5.25f, 0.005f);
  EXPECT_THAT(Physics::BoxCastAll({{0.7f, 0.7f, 0}}, half, {}, 5), IsEmpty());
  // Unlike a ray, a sweep that starts in overlap reports it, at distance 0.
  EXPECT_EQ(Physics::BoxCastAll({{0, 0, 3}}, half, {}, 1).at(0).distance, 0);

  const Vec3 plank(2, 0.1f, 0.1f);
  EXPECT_THAT(Physics::OverlapBox({0, 0, 4.5f}, plank, {}), IsEmpty());
  // Turned about y, the plank's half length of 2 runs along z from 2.5 to 6.5 and takes in both
  // colliders.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 4.5f}, plank, Euler(0, 90, 0)).size(), 2U);
  EXPECT_THAT(Physics::OverlapBox({}, Vec3(9), {}, LayerMask::Of("Jar")), ElementsAre(_far.Get<Collider>()));
}

}  // namespace
}  // namespace gc
