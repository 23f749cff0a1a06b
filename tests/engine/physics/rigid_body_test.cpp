/*
 * Checks how rigid bodies rest, sleep, wake, respond to pushes and follow changes made by code.
 * Most tests put a body above a floor whose top is at y = 0, wait until it sleeps and compare its
 * place with one worked out from its shape. Tests that loop over cases relaunch for each, so that
 * no body or setting carries over.
 */
#include "engine/core/frame.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace gc {
namespace {

class RigidBodyTest : public EngineTest {
 protected:
  // Centred half its height down, so the top is level with the object's origin and moves with it.
  SceneObject& Floor() { return Spawn("BoxCollider: {size: [9, 1, 9], center: [0, -0.5, 0]}"); }
  RigidBody& Body(std::string_view yaml) { return *Spawn(yaml).Get<RigidBody>(); }
  bool Settles(RigidBody& body) {
    // A body that slept before a change may still say so right after it. These frames give it time
    // to wake before its sleep is taken as the answer.
    Tick(3);
    return RunUntil([&] { return body.IsSleeping(); });
  }
};

TEST_F(RigidBodyTest, EachShapeRestsOnItsUnderside) {
  // The height is how far the object's origin ends up above the floor, half the scaled height less
  // the scaled centre. The first box gives 0.1 - 0.05 = 0.05. Under the scale of -1 the centre
  // flips to -0.1, which gives 0.1 + 0.1 = 0.2. The container's origin is at its inner floor, one
  // wall thickness up.
  const std::pair<const char*, float> cases[] = {
      {"BoxCollider: {size: 0.2, center: [0.3, 0.05, 0]}", 0.05f},
      {"scale: [1, 3, 1], BoxCollider: {size: 0.1}", 0.15f},
      {"scale: [1, -1, 1], BoxCollider: {size: 0.2, center: [0, 0.1, 0]}", 0.2f},
      {"scale: 2, SphereCollider: {radius: 0.02}", 0.04f},
      {"CapsuleCollider: {radius: 0.05, height: 0.4, axis: x}", 0.05f},
      {"CylinderCollider: {radius: 0.2, height: 0.1}", 0.05f},
      {"ConvexCollider: {points: [[-.4, 0, 0], [.4, 0, 0], [0, 0, .4], [0, 0, -.4], [0, .1, 0]]}", 0},
      {"ContainerCollider: {shape: box, size: [0.3, 0.1, 0.2], wall: 0.04}", 0.04f},
  };
  for (const auto& [collider, height] : cases) {
    SCOPED_TRACE(collider);
    Relaunch();
    Floor();
    RigidBody& body = Body(fmt::format("{{position: [0, 0.3, 0], RigidBody: , {}}}", collider));
    ASSERT_TRUE(Settles(body));
    EXPECT_NEAR(body.Object().Position().y, height, 0.003f);
    // The bounds must agree with where the shape really rests, whatever its offset or scale.
    EXPECT_NEAR(body.Get<Collider>()->WorldBounds().min.y, 0, 0.003f);
  }
}

TEST_F(RigidBodyTest, ASleeperWakesWhenItsSupportGoes) {
  const std::function<void(SceneObject&)> removals[] = {
      [](SceneObject& floor) { floor.Destroy(); },
      [](SceneObject& floor) { floor.Get<Collider>()->SetTrigger(true); },
      [](SceneObject& floor) {
        floor.SetPosition({20, 0, 0});
      },
      [](SceneObject& floor) { floor.SetLocalScale(0); },
      [](SceneObject& floor) { Tween::Move(floor, Vec3(0, -2, 0), 1); },
  };
  for (const auto& remove : removals) {
    Relaunch();
    SceneObject& floor = Floor();
    Body("{position: [0, 0.1, 0], RigidBody: , BoxCollider: {size: 0.2}}");
    // The upper box does not touch the floor, so waking has to spread to it through the lower one.
    RigidBody& top = Body("{position: [0, 0.3, 0], RigidBody: , BoxCollider: {size: 0.2}}");
    ASSERT_TRUE(Settles(top));
    remove(floor);
    Run(1);
    // Even on the floor that is lowered by 2 in a second, the box ends near 0.3 - 2 = -1.7.
    EXPECT_LT(top.Object().Position().y, -1);
    // A floor that jumps aside to x = 20 must not drag its load along.
    EXPECT_NEAR(top.Object().Position().x, 0, 0.05f);
  }
}

TEST_F(RigidBodyTest, FollowsCodeThroughChangesOfPlaceScaleParentAndKind) {
  Floor();
  SceneObject& holder = Spawn("{scale: 2, rotation: [0, 30, 0]}");
  RigidBody& body = Body("{position: [0, 1, 0], RigidBody: {isKinematic: true}, BoxCollider: {size: 0.2}}");
  SceneObject& box = body.Object();
  body.AddImpulse({9, 0, 0});
  Run(0.2);
  // A kinematic body ignores both the impulse and gravity.
  EXPECT_EQ(box.Position(), Vec3(0, 1, 0));

  body.SetKinematic(false);
  box.SetParent(holder);
  ASSERT_TRUE(Settles(body));
  // Resting at 0.1, half of 0.2, shows that the box kept its world size under a holder of scale 2.
  EXPECT_THAT(box.Position(), IsNear({0, 0.1f, 0}, 0.01f));

  // Moving the holder carries the box along to x = 2. Local scale 1 under the holder's 2 then
  // makes it 0.4 high, so it rests at 0.2.
  holder.SetPosition({2, 1, 0});
  box.SetLocalScale(1);
  ASSERT_TRUE(Settles(body));
  EXPECT_THAT(box.Position(), IsNear({2, 0.2f, 0}, 0.01f));
}

TEST_F(RigidBodyTest, ABodyBelowAnotherMovesOnItsOwn) {
  Floor();
  RigidBody& child = Body("{position: [1, 0.1, 0], RigidBody: , BoxCollider: {size: 0.2}}");
  ASSERT_TRUE(Settles(child));
  RigidBody& parent = Body("{position: [0, 2, 0], RigidBody: , BoxCollider: {size: 0.2}}");
  child.Object().SetParent(parent.Object());

  ASSERT_TRUE(Settles(parent));
  // The parent drops nearly 2, and a child that followed it would be far from here.
  EXPECT_THAT(child.Object().Position(), IsNear({1, 0.1f, 0}, 0.005f));
}

TEST_F(RigidBodyTest, ARisingTrayDoesNotTossItsLoad) {
  SceneObject& tray = Floor();
  RigidBody& load = Body("{position: [0, 0.05, 0], RigidBody: , BoxCollider: {size: 0.1}}");
  Tween::Move(tray, Vec3(0, 3, 0), 3).SetEase(Ease::Linear);
  // Lets the jolt of the start die away before the speed is checked.
  Run(0.5);
  for (int frame = 0; frame < 60; ++frame) {
    Tick();
    // The tray rises 3 in 3 s, so its load should hold speed 1. Checking every frame catches brief
    // hops that an average would hide.
    ASSERT_NEAR(load.Velocity().y, 1, 0.1f);
  }
}

TEST_F(RigidBodyTest, ForcesAndConstraints) {
  // Speeds are reached at once and kept for a second without gravity, so the distance equals the
  // speed. The force acts for one step of 0.02 s: 350 / 2 * 0.02 = 3.5. The first explosion fades
  // to 1 - 1/4 at distance 1 of 4, so 8 * 0.75 / 2 = 3. In the second, radius 0 means no fading,
  // and the centre counts as 4 lower: 10 / 2 = 5 along (3, 4) / 5. The third is out of reach at
  // distance 5.
  const std::pair<std::function<void(RigidBody&)>, Vec3> cases[] = {
      {[](RigidBody& b) {
         b.AddForce({0, 0, 350});
       },
       {0, 0, 3.5f}},
      {[](RigidBody& b) {
         b.AddExplosionImpulse(8, {-1, 0, 0}, 4, 0);
       },
       {3, 0, 0}},
      {[](RigidBody& b) {
         b.AddExplosionImpulse(10, {-3, 0, 0}, 0, 4);
       },
       {3, 4, 0}},
      {[](RigidBody& b) {
         b.AddExplosionImpulse(8, {-5, 0, 0}, 4, 0);
       },
       {}},
      {[](RigidBody& b) {
         // With x and z frozen, only the upward part of the impulse is left, 2 / 2 = 1.
         b.SetConstraints(Axes::XZ, Axes::None);
         b.AddImpulse({2, 2, 2});
       },
       {0, 1, 0}},
      {[](RigidBody& b) {
         b.SetUseGravity(true);
         b.Sleep();
       },
       {}},
  };
  for (const auto& [push, afterOneSecond] : cases) {
    Relaunch();
    RigidBody& body = Body("{RigidBody: {mass: 2, useGravity: false}, SphereCollider: }");
    push(body);
    Run(1);
    EXPECT_THAT(body.Object().Position(), IsNear(afterOneSecond, 0.01f));
  }
}

TEST_F(RigidBodyTest, AFastPieceDoesNotPassThroughAThinTable) {
  Spawn("BoxCollider: {size: [9, 0.02, 9]}");
  RigidBody& piece = Body("{position: [0, 1.05, 0], RigidBody: , BoxCollider: {size: 0.02}}");
  // At 25 the piece covers 0.5 in a step of 0.02 s, many times the table's thickness, so checks at
  // the ends of steps could miss it.
  piece.SetVelocity({0, -25, 0});
  Run(1);
  EXPECT_GT(piece.Object().Position().y, 0);
}

// Without continuous detection a piece is kept out of a table only by the substeps.
TEST_F(RigidBodyTest, TheLatestPhysicsSettingsHoldUntilTheyGo) {
  // Tells whether a falling piece is still above the table after half a second. An index of -1
  // keeps all settings, any other destroys that one before the drop. At a speed of 2.5, one
  // substep moves the piece 0.05, more than the 0.04 that table and piece measure together, while
  // four move it 0.0125 at a time.
  const auto landsOnTable = [&](const std::vector<std::string>& settings, int destroyed) {
    Relaunch();
    Spawn("BoxCollider: {size: [9, 0.02, 9]}");
    std::vector<SceneObject*> holders;
    for (const std::string& each : settings)
      holders.push_back(&Spawn(fmt::format("PhysicsSettings: {}", each)));
    if (destroyed >= 0) holders.at(destroyed)->Destroy();
    RigidBody& piece =
        Body("{position: [0, 0.3, 0], RigidBody: {collisionDetection: discrete}, BoxCollider: {size: 0.02}}");
    piece.SetVelocity({0, -1, 0});
    Run(0.5);
    return piece.Object().Position().y > 0;
  };
  EXPECT_TRUE(landsOnTable({}, -1));
  EXPECT_FALSE(landsOnTable({"{substeps: 1}"}, -1));
  EXPECT_TRUE(landsOnTable({"{substeps: 1}", "{substeps: 4, solverIterations: 2}"}, -1));
  // With the later settings gone the earlier ones hold again, and in the next case the defaults
  // return.
  EXPECT_FALSE(landsOnTable({"{substeps: 1}", "{substeps: 4}"}, 1));
  EXPECT_TRUE(landsOnTable({"{substeps: 1}"}, 0));
}

TEST_F(RigidBodyTest, IsDrawnAtAnEvenPaceWhileCodeSeesItsSteps) {
  for (const int frameRate : {60, 120}) {
    Relaunch();
    SetFrameRate(frameRate);
    RigidBody& body = Body("{RigidBody: {useGravity: false}, SphereCollider: }");
    body.SetVelocity(kRight);
    Run(0.1);

    std::vector<float> drawn;
    // Reads the place as it is while drawing, which may lie between steps, whereas the same
    // property read after the frame gives the last step's place.
    Frame::On(FramePhase::Drawing).Add(this, [&] { drawn.push_back(body.Object().Position().x); });
    for (int frame = 0; frame < 12; ++frame) {
      Tick();
      // At speed 1 the body moves one step length per step, so its place is always a whole
      // multiple of it.
      EXPECT_NEAR(std::remainder(body.Object().Position().x, Clock::kPhysicsStep), 0, 1e-4f);
      if (frame > 0) {
        // Drawing has to advance by 1/60 or 1/120 a frame although steps come at 50 a second.
        // Drawn at its steps, the body would stand still in some frames and jump in others.
        EXPECT_NEAR(drawn[frame] - drawn[frame - 1], 1.0f / frameRate, 1e-4f);
      }
    }

    body.Object().SetPosition({9, 0, 0});
    Tick();
    // A body placed by code is drawn there at once, within a step's travel, and not somewhere on
    // the way from its old place.
    EXPECT_NEAR(drawn.back(), 9, 0.02f);
  }
}

TEST_F(RigidBodyTest, BadMeasuresNameTheObjectAndHarmNothing) {
  for (const char* component :
       {"BoxCollider: {size: [1, 0, 1]}", "SphereCollider: {radius: -1}", "ConvexCollider: {points: []}",
        "ContainerCollider: {wall: 0}", "RigidBody: {mass: 0}"}) {
    EXPECT_THAT([&] { Spawn(fmt::format("{{name: Crate, {}}}", component)); }, FailsWith("Crate"));
  }

  Floor();
  RigidBody& body = Body("{name: Crate, position: [0, 1, 0], RigidBody: , BoxCollider: }");
  // The refused size and force must leave the body as it was, since the same one has to settle
  // normally below.
  EXPECT_THAT([&] { body.Get<BoxCollider>()->SetSize(Vec3(NAN)); }, FailsWith("Crate"));
  EXPECT_THAT([&] { body.AddForce(Vec3(kInfinity)); }, FailsWith("Crate"));
  // Scale 0 leaves the box without volume. The body must get through a second of this without
  // being lost below the floor, and rest at half its height once the scale is back.
  body.Object().SetLocalScale(0);
  Run(1);
  body.Object().SetLocalScale(1);
  ASSERT_TRUE(Settles(body));
  EXPECT_THAT(body.Object().Position(), IsNear({0, 0.5f, 0}, 0.01f));
}

}  // namespace
}  // namespace gc
