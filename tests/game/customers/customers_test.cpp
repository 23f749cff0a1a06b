/*
 * Drives customers, a shop door, a floating bubble and a seated crowd through simulated time and
 * checks what a player could see: positions, animator states, active objects and texts. Admit puts
 * a customer at the origin, and StateOf reads the state of the animator below a given object. Run
 * and Tick move time on, so the durations here depend on walking speed, reaction length and the
 * timing of the door.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/humanoid_rig.h"
#include "engine/canvas/label.h"
#include "game/customers/customer_animation_behaviour.h"
#include "game/customers/customer_behaviour.h"
#include "game/customers/door_behaviour.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;

class CustomersTest : public EngineTest {
 protected:
  // Customers at rest turn their heads to this camera, so its position comes back in the look
  // direction that the walking test computes.
  CustomersTest() { Spawn("{position: [0, 2, -3], Camera: }"); }

  /// At the origin, facing the camera.
  Ref<CustomerBehaviour> Admit(std::string_view path = "People/Customers/Zuri") {
    return Template<CustomerBehaviour>::Load(path).Instantiate({.rotation = Euler(0, 180, 0)});
  }
  static std::string StateOf(const SceneObject& person) {
    return person.GetInChildren<Animator>()->CurrentState();
  }
};

TEST_F(CustomersTest, WalksOnItsOwnHeightAndReportsItsArrivalOnce) {
  const Ref<CustomerBehaviour> customer = Admit();
  SceneObject& body = customer->Object();
  int arrivals = 0;
  const Action<> arrive{this, [&] { ++arrivals; }};

  // The target differs from the customer's place in height alone. Height is ignored, so this
  // counts as arrived and the callback runs inside the call, before any frame.
  customer->MoveTo({0, 5, 0}, arrive);
  EXPECT_EQ(arrivals, 1);
  Tick();
  EXPECT_EQ(StateOf(body), "Idle");

  customer->MoveTo({3, 5, 0}, arrive);
  // The 3 units are still unfinished after 1.9 seconds and done after 2.5, which puts the walking
  // speed between roughly 1.2 and 1.6 units a second.
  Run(1.9);
  EXPECT_EQ(StateOf(body), "Walk");
  EXPECT_GT(body.Find("Figure")->Forward().x, 0.9f) << "the body faces the way it goes";
  EXPECT_EQ(arrivals, 1);

  Run(0.6);
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(StateOf(body), "Idle");
  EXPECT_THAT(body.Position(), IsNear(Vec3(3, 0, 0)));
  // After the arrival the figure turns back from its walking direction to face the camera.
  EXPECT_THAT(body.Find("Figure")->Forward(), IsNear(-kForward));
  const SceneObject& head = *body.Find("Head");
  EXPECT_THAT(head.Forward(), IsNear(Normalized(Vec3(0, 2, -3) - head.Position())));
}

TEST_F(CustomersTest, LeavesUprightAndLookingAhead) {
  const Ref<CustomerBehaviour> leaver = Admit();
  const Ref<CustomerBehaviour> stroller = Admit();
  stroller->Object().SetPosition({3, 0, 0});
  Tick();

  // The exit lies 4 up and 6 ahead. A body turned straight at it would lean back, so the heading
  // has to be taken on the level.
  leaver->LeaveShop({0, 4, 6});
  stroller->FollowPath({{3, 0, 2}, {3, 0, 5}});
  Run(5);
  EXPECT_THAT(leaver->Object().Forward(), IsNear(kForward));
  EXPECT_THAT(stroller->Object().Find("Head")->Forward(), IsNear(kForward, 0.1f));
  Run(0.2);
  // The reference reads as false once the leaver has been destroyed at the end of its way, between
  // 5 and 5.2 seconds after it set off.
  EXPECT_FALSE(leaver);

  Run(5);
  EXPECT_THAT(stroller->Object().Position(), IsNear(Vec3(3, 0, 5)));
  // A followed path ends without a return to Idle, unlike MoveTo.
  EXPECT_EQ(StateOf(stroller->Object()), "Walk");
}

TEST_F(CustomersTest, EveryReactionPlaysWithOneEmojiAndEnds) {
  const Ref<CustomerBehaviour> customer = Admit();
  const SceneObject& body = customer->Object();
  for (const bool isHappy : {true, false}) {
    std::set<std::string> states;
    // Thirty rounds are meant to bring up every variant, two happy and three unhappy ones. If the
    // three are equally likely, the chance of missing one is about 1 in 60,000.
    for (int i = 0; i < 30; ++i) {
      customer->PlayReactionAnimation(isHappy);
      // The rounds are 0.3 seconds apart, so the previous reaction is still playing; its emoji
      // must be gone as soon as the next one appears.
      EXPECT_EQ(body.Find("EmojiSpawn")->ChildCount(), 1);
      Run(0.3);
      states.insert(StateOf(body));
      EXPECT_EQ(body.Find("Grin")->IsActive(), isHappy);
    }
    EXPECT_EQ(states.size(), isHappy ? 2u : 3u);
    Run(2.5);
    EXPECT_EQ(StateOf(body), "Idle");
    EXPECT_TRUE(body.Find("Smile")->IsActive());
  }

  customer->PlayReactionAnimation(true);
  Run(0.3);
  // A walk cuts a running reaction short instead of waiting for its end.
  customer->MoveTo({0, 0, -1});
  Tick();
  EXPECT_EQ(StateOf(body), "Walk");
}

TEST_F(CustomersTest, EverybodyHasAPortraitAllBonesAndAPhoneThatHoldsStill) {
  for (const std::string name :
       {"Customers/Zuri", "Customers/Dex", "Customers/Milo", "Customers/Juno", "Customers/Otto",
        "Customers/Hazel", "Vips/Baron", "Vips/Vesper", "Vips/Rex"}) {
    SCOPED_TRACE(name);
    const Ref<CustomerBehaviour> customer = Admit("People/" + name);
    // The photo is found by the object's name, so an instance has to carry exactly the name of its
    // sprite.
    EXPECT_EQ(customer->Photo.Path(), "IdCardSprites/" + customer->Object().Name());
    // Counts through the enumeration from 0, which relies on consecutive values; a bone placed
    // after RightHand would go unchecked.
    for (int bone = 0; bone <= static_cast<int>(HumanBone::RightHand); ++bone) {
      EXPECT_NO_THROW(customer->Object().GetInChildren<HumanoidRig>()->Bone(static_cast<HumanBone>(bone)));
    }

    const Ref<SceneObject> phone = customer->Object().Find("Phone");
    EXPECT_FALSE(phone->IsActive());
    std::vector<Vec3> shownAt;
    customer->AnimationBehaviour()->PhoneShown.Add(
        this, [&](Ref<SceneObject> shown) { shownAt.push_back(shown->Position()); });
    customer->AnimationBehaviour()->PlayPhoneAnimation();
    Run(3);
    EXPECT_TRUE(phone->IsActive());
    // The event comes once, and with the phone already in its final place: the position recorded
    // then equals the one at the end of the 3 seconds.
    EXPECT_THAT(shownAt, ElementsAre(IsNear(phone->Position())));

    customer->AnimationBehaviour()->StopPhoneAnimation();
    Tick();
    EXPECT_FALSE(phone->IsActive());
    EXPECT_EQ(StateOf(customer->Object()), "Idle");
    customer->Object().DestroyNow();
  }
}

TEST_F(CustomersTest, TheBubbleShowsOneLayoutAtATime) {
  const Ref<CustomerBehaviour> customer = Admit();
  // Lists the label texts first and the icon last, so one ordered comparison covers the whole
  // bubble.
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : customer->Object().GetAllInChildren<Label>())
      texts.push_back(label->Text());
    if (customer->Object().Find("EffectIcon")->IsActive()) texts.push_back("icon");
    return texts;
  };

  EXPECT_THAT(shown(), ElementsAre());
  customer->ToggleChatBubble(true, "This one", customer->Photo);
  EXPECT_THAT(shown(), ElementsAre("This one", "icon"));
  // Without a photo the layout lacking an icon takes over, and the text of the earlier layout must
  // not linger.
  customer->ToggleChatBubble(true, "Two of them");
  EXPECT_THAT(shown(), ElementsAre("Two of them"));
  customer->ToggleChatBubble(false);
  EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(CustomersTest, KeepsItsOrderWhenGivenNone) {
  const Ref<CustomerBehaviour> customer = Admit();
  const auto data = std::make_shared<CasualCustomerData>(30, "Zuri", "Vale");
  customer->SetData(data);
  customer->SetData(nullptr);
  EXPECT_EQ(customer->Data(), data);
}

TEST_F(CustomersTest, TheDoorStaysOpenForACustomerAndReopensWhileClosing) {
  using Status = DoorBehaviour::DoorStatus;
  SceneObject& frame = Spawn(R"(
DoorBehaviour: {doorL: Left, doorR: Right, slideAmount: 1}
BoxCollider: {size: 2, isTrigger: true}
children: [{name: Left, position: [-1.5, 0, 0]}, {name: Right, position: [1.5, 0, 0]}]
)");
  const DoorBehaviour& door = *frame.Get<DoorBehaviour>();
  // The panels are spawned in their open places, 3 apart. Closing slides each of them 1 inwards,
  // which leaves a gap of 1.
  const auto gap = [&] { return frame.Child(1).Position().x - frame.Child(0).Position().x; };
  SceneObject& visitor = Admit()->Object();

  Run(3);
  visitor.SetPosition({0, 0, 9});
  // The door waits about 2 seconds after the doorway is empty: still open at 1.9, closing at 2.2.
  Run(1.9);
  EXPECT_EQ(door.status, Status::Open);
  Run(0.3);
  EXPECT_EQ(door.status, Status::Closing);

  visitor.SetPosition({});
  Run(0.6);
  EXPECT_EQ(door.status, Status::Open);
  Run(0.5);
  // Reopening halfway through has to end at the original gap, with no offset left from the
  // interrupted slide.
  EXPECT_NEAR(gap(), 3, 1e-3);

  // A visitor destroyed in the doorway must count as gone too, or the door would stay open for
  // nobody.
  visitor.Destroy();
  Run(3.1);
  EXPECT_EQ(door.status, Status::Close);
  EXPECT_NEAR(gap(), 1, 1e-3);
}

TEST_F(CustomersTest, TheFloatingBubbleSpinsSteadilyWhileItIsShown) {
  SceneObject& bubble = Spawn("{FloatingBubbleBehaviour: {obj: Key}, children: [{name: Key}]}");
  Run(2.5);
  // 225 degrees after 2.5 seconds means 90 a second; the second while the bubble is inactive adds
  // nothing.
  EXPECT_THAT(bubble.Child(0).Rotation(), IsNear(Euler(0, 225, 0), 2));
  bubble.SetActive(false);
  Run(1);
  EXPECT_THAT(bubble.Child(0).Rotation(), IsNear(Euler(0, 225, 0), 2));
}

TEST_F(CustomersTest, ASitterGoesThroughEveryPastimeBeforeRepeatingOne) {
  const SceneObject& sitter = Template<>::Load("People/SeatedCrowd").Instantiate()->Child(0);
  SetFrameRate(20);
  std::set<std::string> pastimes;
  // Each round waits for the sitter to leave the state start and to come back to it. Five rounds
  // giving five different states leave no room for a repeat.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(RunUntil([&] { return StateOf(sitter) != "start"; }));
    pastimes.insert(StateOf(sitter));
    ASSERT_TRUE(RunUntil([&] { return StateOf(sitter) == "start"; }));
  }
  EXPECT_EQ(pastimes.size(), 5u);
}

}  // namespace
}  // namespace gc
