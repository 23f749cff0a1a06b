/*
 * Checks which contacts listeners hear about, in what order, and how they may change the scene
 * while being called. A witness component records the events as text, counts the stays and can run
 * a reaction, so a test spawns colliders, runs time and compares the record. Physics takes 50
 * steps a second here, which is where the expected stay counts come from.
 */
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "support/finger.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stays are counted rather than written down, since they arrive at every step and would swamp the
// list. The reaction runs for enter, exit, hit and part, but not for stays or presses.
struct Witness : Component, TriggerListener, CollisionListener, ColliderPressListener {
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(Collider& other) override { Note("hit", other); }
  void OnCollisionExit(Collider& other) override { Note("part", other); }
  void OnColliderPressed() override { heard.push_back("press"); }

  void Note(const std::string& what, Collider& other) {
    // Recorded before the reaction runs, because a reaction may destroy this witness and its list.
    heard.push_back(what + " " + other.Object().Name());
    if (react) react(other);
  }

  std::vector<std::string> heard;
  int stays = 0;
  std::function<void(Collider&)> react;
};

using ContactsTest = EngineTest;

TEST_F(ContactsTest, AKinematicBladeSetsOffAKinematicTriggerOnce) {
  SceneObject& scissors = Spawn(R"(
    position: [-1, 0, 0]
    RigidBody: {isKinematic: true}
    children: [{name: Blade, BoxCollider: {size: [0.1, 0.02, 0.3]}}])");
  SceneObject& bud =
      Spawn("{name: Bud, RigidBody: {isKinematic: true}, SphereCollider: {radius: 0.05, isTrigger: true}}");
  // Its box meets the blade's, but not its surface.
  SceneObject& nearMiss = Spawn("{position: [0, 0.1, 0.24], SphereCollider: {radius: 0.1, isTrigger: true}}");
  const auto& onBud = bud.Add<Witness>();
  const auto& onBlade = scissors.Child(0).Add<Witness>();
  const auto& onScissors = scissors.Add<Witness>();
  const auto& onNearMiss = nearMiss.Add<Witness>();

  Tween::Move(scissors, Vec3(1, 0, 0), 2).SetEase(Ease::Linear);
  Run(2);

  EXPECT_THAT(onBud.heard, ElementsAre("enter Blade", "exit Blade"));
  EXPECT_THAT(onBlade.heard, ElementsAre("enter Bud", "exit Bud"));
  // The body's object hears what its child collider touches, and the other side is told of the
  // child by name.
  EXPECT_EQ(onScissors.heard, onBlade.heard);
  // At speed 1 the shapes overlap while the blade goes from x = -0.1 to 0.1, which is 0.2 s or
  // about 10 steps. The first is the enter, leaving 9 stays. An uneven ease would change this
  // count.
  EXPECT_NEAR(onBud.stays, 9, 1);
  EXPECT_THAT(onNearMiss.heard, IsEmpty());
}

TEST_F(ContactsTest, ATriggerNeedsABodyOnOneSideAndLayersThatMeet) {
  WriteContent("Project.settings.yaml", "{layers: [Default, Ghost], ignoredCollisions: [[Default, Ghost]]}");
  // The layer settings are written first and take effect with the relaunch, so the scene is
  // spawned after it.
  Relaunch();
  const auto& witness = Spawn("BoxCollider: {size: 3, isTrigger: true}").Add<Witness>();
  Spawn("{name: Floor, position: [0, -1, 0], BoxCollider: }");
  Spawn("{name: Ball, RigidBody: , SphereCollider: }");
  SceneObject& ghost = Spawn("{name: Ghost, layer: Ghost, RigidBody: , SphereCollider: }");
  Run(1);

  // The floor overlaps the trigger but neither has a body, so it goes unheard. The ghost has a
  // body, but its layer ignores both boxes, so it falls through them.
  EXPECT_THAT(witness.heard, ElementsAre("enter Ball"));
  EXPECT_LT(ghost.Position().y, -3);
}

TEST_F(ContactsTest, APieceEntersOnceThoughItChangesParentAndKindAndFallsAsleep) {
  SceneObject& pot = Spawn("{ContainerCollider: , BoxCollider: {isTrigger: true}}");
  SceneObject& piece = Spawn("{name: Piece, position: [0, 1, 0], RigidBody: , BoxCollider: {size: 0.1}}");
  auto& witness = pot.Add<Witness>();
  // Changing the parent inside the callback must not make the piece leave and enter again. The
  // reaction also runs on the hit, when the parent is already the pot.
  witness.react = [&](Collider& other) { other.Object().SetParent(pot); };
  ASSERT_TRUE(RunUntil([&] { return piece.Get<RigidBody>()->IsSleeping(); }));
  EXPECT_THAT(witness.heard, ElementsAre("enter Piece", "hit Piece"));

  witness.stays = 0;
  Run(0.5);
  piece.Get<RigidBody>()->SetKinematic(true);
  Run(0.5);
  // A kinematic piece no longer collides with the static pot, so the collision ends while the
  // trigger overlap goes on.
  EXPECT_THAT(witness.heard, ElementsAre("enter Piece", "hit Piece", "part Piece"));
  // One second at 50 steps: 25 asleep and 25 kinematic, with a stay for each.
  EXPECT_EQ(witness.stays, 50);
}

TEST_F(ContactsTest, AListenerAddedDuringAContactHearsItFromTheNextStep) {
  SceneObject& zone = Spawn("BoxCollider: {size: 3, isTrigger: true}");
  SceneObject& ball = Spawn("{RigidBody: {isKinematic: true}, children: [{name: Ball, SphereCollider: }]}");
  const auto& early = zone.Add<Witness>();
  Run(0.2);

  const auto& onZone = zone.Add<Witness>();
  const auto& onBody = ball.Add<Witness>();
  Run(0.2);
  EXPECT_THAT(early.heard, ElementsAre("enter Ball"));
  EXPECT_NEAR(onZone.stays, 10, 1);
  EXPECT_EQ(onBody.stays, onZone.stays);
  // In the first run early spends one of N steps on the enter, and in the second both hear N
  // stays. With N = 10 that is 19 - 10 = 9, one less than 10.
  EXPECT_EQ(early.stays - onZone.stays, onZone.stays - 1);
}

TEST_F(ContactsTest, ACollisionNamesTheColliderThatTouched) {
  const auto& witness = Spawn("{position: [0, -0.5, 0], BoxCollider: {size: [9, 1, 9]}}").Add<Witness>();
  Spawn(R"(
    position: [0, 0.6, 0]
    RigidBody: {freezeRotation: xyz}
    children:
      - {name: Head, position: [0, 1, 0], SphereCollider: }
      - {name: Foot, BoxCollider: })");
  Run(1);

  EXPECT_THAT(witness.heard, ElementsAre("hit Foot"));
}

TEST_F(ContactsTest, AListenerMayDestroyOrSwitchOffAnything) {
  const std::function<void(SceneObject&, Collider&)> reactions[] = {
      [](SceneObject&, Collider& other) { other.Object().DestroyNow(); },
      [](SceneObject&, Collider& other) { other.Object().Destroy(); },
      [](SceneObject&, Collider& other) { other.SetEnabled(false); },
      [](SceneObject&, Collider& other) { other.Body()->Remove(); },
      [](SceneObject&, Collider& other) { other.Object().Parent()->SetActive(false); },
      [](SceneObject& self, Collider&) { self.DestroyNow(); },
  };
  // Two balls touch the floor. The first four reactions affect just the ball that touched, so the
  // other still calls. The last two switch off both balls through their parent or destroy the
  // listener itself, so one call is left.
  const int expectedCalls[] = {2, 2, 2, 2, 1, 1};

  for (const bool isTrigger : {true, false}) {
    for (std::size_t i = 0; i < std::size(reactions); ++i) {
      SCOPED_TRACE(fmt::format("reaction {}, trigger: {}", i, isTrigger));
      Relaunch();
      SceneObject& floor = Spawn(fmt::format("BoxCollider: {{size: [9, 1, 9], isTrigger: {}}}", isTrigger));
      Spawn(R"(children:
        - {position: [-1, 0.99, 0], RigidBody: , SphereCollider: }
        - {position: [1, 0.99, 0], RigidBody: , SphereCollider: })");
      int calls = 0;
      floor.Add<Witness>().react = [&](Collider& other) {
        ++calls;
        reactions[i](floor, other);
      };
      Tick(2);
      EXPECT_EQ(calls, expectedCalls[i]);
      // Looked up afresh because the last reaction destroyed the witness. Clearing the reaction
      // keeps later exits from running it again, and the extra time lets delayed trouble show.
      if (const Ref<Witness> witness = Scene::Find<Witness>()) witness->react = nullptr;
      Run(0.2);
    }
  }
}

TEST_F(ContactsTest, APressGoesToTheNearestCollider) {
  Spawn("{position: [0, 0, -5], Camera: }");
  const auto& front = Spawn("BoxCollider:").Add<Witness>();
  const auto& back = Spawn("{position: [0, 0, 2], BoxCollider: }").Add<Witness>();

  Finger finger(*this);
  finger.Hold(Screen::Size() / 2.0f, 0.3);
  // This tap near the corner of the screen misses both boxes, so the one press heard is from the
  // hold.
  finger.Tap({10, 10});

  EXPECT_THAT(front.heard, ElementsAre("press"));
  EXPECT_THAT(back.heard, IsEmpty());
}

}  // namespace
}  // namespace gc
