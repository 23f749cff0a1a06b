/*
 * Checks the spatial helpers against colliders, a navigation mesh and debug drawing: moving a
 * parent to a point of its children's volume, stopping short of a target and showing a path for a
 * time.
 */
#include "engine/navmesh/nav_mesh.h"
#include "engine/render/debug_draw.h"
#include "foundations/extensions/transform_extensions.h"
#include "foundations/extensions/vector_extensions.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using SpatialExtensionsTest = EngineTest;
using testing::Optional;

TEST_F(SpatialExtensionsTest, AParentMovesToAPointOfItsChildrensColliders) {
  SceneObject& parent = Spawn(R"(children:
    - {position: [0, 1, 0], BoxCollider: }
    - {position: [4, 3, 0], SphereCollider: {radius: 2}})");

  TransformExtensions::PutParentToChildrenBottom(parent);
  // The middle is the mean of the collider centers, (2, 2, 0), while the bounds reach from 0.5 to
  // 5 in height. The offset -1 leads to the low face, and 0.5 goes half the way from the middle to
  // the high one: 2 + 0.5 * (5 - 2) = 3.5.
  EXPECT_THAT(parent.Position(), IsNear({2, 0.5f, 0}));
  TransformExtensions::PutParentToChildrenVolumePoint(parent, {-1, 0.5f, 0});
  EXPECT_THAT(parent.Position(), IsNear({-0.5f, 3.5f, 0}));
  // The children keep their places in the world although their parent has moved.
  EXPECT_THAT(parent.Child(1).Position(), IsNear({4, 3, 0}));

  Scene::Create("Bare", parent);
  // One child without a collider is enough to fail, and the error names it.
  EXPECT_THAT([&] { TransformExtensions::PutParentToChildrenBottom(parent); }, FailsWith("Bare"));
}

TEST_F(SpatialExtensionsTest, AnAgentStopsShortOfItsTarget) {
  using VectorExtensions::AgentPointTo;
  Spawn("{NavMeshSurface: , BoxCollider: {size: [10, 1, 10], center: [0, -0.5, 0]}}");
  NavMeshAgent& agent = *Spawn("{position: [-3, 0, 0], NavMeshAgent: }").Get<NavMeshAgent>();

  EXPECT_THAT(AgentPointTo({3, 0, 0}, agent, 1), Optional(IsNear({2, 0, 0}, 0.2f)));
  // The target is 6 away, so stopping 30 short of it would lie behind the agent; the point is held
  // at the agent's own place.
  EXPECT_THAT(AgentPointTo({3, 0, 0}, agent, 30), Optional(IsNear({-3, 0, 0}, 0.2f)));
  EXPECT_THAT(AgentPointTo({-3, 0, 0}, agent, 0), Optional(IsNear({-3, 0, 0}, 0.2f)));
  // The floor ends at x = 5, so there is no point to give for x = 30.
  EXPECT_FALSE(AgentPointTo({30, 0, 0}, agent, 1));
  agent.SetEnabled(false);
  EXPECT_FALSE(AgentPointTo({3, 0, 0}, agent, 1));
}

TEST_F(SpatialExtensionsTest, APathShowsForItsDuration) {
  DebugDraw::SetVisible(true);
  VectorExtensions::DrawPath(std::vector{kUp, kRight, kForward}, kWhite, 1);
  Run(0.5);
  // Three points make two segments.
  EXPECT_EQ(DebugDraw::Count(), 2);
  Run(1);
  EXPECT_EQ(DebugDraw::Count(), 0);
}

}  // namespace
}  // namespace gc
