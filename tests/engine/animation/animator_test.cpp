/*
 * Plays small clips and state machines on a figure with one child, Body, and reads the result from
 * the child's transform, the current state's name and the events fired. Start spawns the YAML and
 * points the fixture's fields at the new figure, so it comes first in each test that uses them.
 * Most tests share kMachine, whose tracks move Body along a different axis per state, which lets
 * one position tell what is playing and at what weight.
 */
#include "engine/animation/animator.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Idle is listed first and so is where the machine starts. Transitions without "from" can be taken
// from other states, and from their own target as well. Walk shows on x, Hop on y, and Lean, in
// the second layer, on z; that layer has weight 0, so it stays unseen until a test raises it.
constexpr std::string_view kMachine = R"(
name: Figure
Animator:
  controller:
    parameters: {walking: bool, jump: trigger, variant: int, load: float}
    states:
      Idle:
      Walk: {tracks: {Body: {move.x: 2}}}
      Hop: {events: {0.5: Peak}, tracks: {Body: {move.y: {linear: {0: 0, 1: 4}}}}}
      Flip: {length: 1}
      Crawl:
    transitions:
      - {to: Hop, when: [jump, variant == 0], fade: 0}
      - {to: Flip, when: [jump, variant != 0]}
      - {to: Crawl, when: load > 0.5}
      - {from: [Hop, Flip], to: Idle, after: 1, fade: 0}
      - {from: Idle, to: Walk, when: walking, fade: 1}
      - {from: Walk, to: Idle, when: not walking, fade: 1}
    layers:
      - weight: 0
        states: {Lean: {tracks: {Body: {move.z: 8}}}, Duck: }
        transitions: [{to: Duck, when: jump}]
children: [{name: Body}]
)";

class AnimatorTest : public EngineTest {
 protected:
  // A second call moves the fields to the new figure but neither destroys the old one nor clears
  // the events.
  void Start(std::string_view yaml) {
    SceneObject& root = Spawn(yaml);
    animator = root.Get<Animator>();
    body = root.Find("Body");
    animator->EventFired.Add(this, [this](std::string_view name) { events.emplace_back(name); });
  }

  Ref<Animator> animator;
  Ref<SceneObject> body;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, ScrubsTransformsOnTopOfTheRestPose) {
  Start(R"(
Animator:
  speed: 0
  clip:
    events: {1: Half}
    tracks:
      Body:
        move: {0: 0, 2: [0, 4, 0]}
        turn.x: {linear: {0: 0, 2: 720}}
        scale.z: 3
        active: {0: true, 1.5: false}
children: [{name: Body, position: [1, 1, 1], rotation: [0, 90, 0], scale: 2}]
)");
  // Play takes a share of the length and poses at once, without a tick. The last key makes the
  // clip 2 long, so 0.5625 is 1.125 seconds, where the turn is 405 degrees, or 45. It adds to the
  // resting turn of 90 about y, while scale multiplies: 2 * 3 = 6.
  animator->Play("Default", 0, 0.5625f);
  EXPECT_THAT(body->LocalRotation(), IsNear(Euler(45, 90, 0)));
  EXPECT_THAT(body->LocalScale(), IsNear(Vec3(2, 2, 6)));

  animator->Play("Default", 0, 0.5f);
  Run(1);
  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  EXPECT_THAT(body->LocalPosition(), IsNear(Vec3(1, 3, 1)));
  EXPECT_TRUE(body->IsActiveSelf());

  // The move adds 4 to the resting height of 1. Had the rest pose been taken again when the figure
  // was shown above, with Body at 3, this would give 7.
  animator->Play("Default", 0, 1);
  Tick(2);
  EXPECT_THAT(body->LocalPosition(), IsNear(Vec3(1, 5, 1)));
  EXPECT_FALSE(body->IsActiveSelf());
  // With speed 0, jumping to the event's time and past it fires nothing.
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(AnimatorTest, DrivesBlendShapesAndItsOwnMaterial) {
  Start(R"(
Animator:
  clip:
    tracks:
      Body:
        blendShape.Risen: {0: 0, 1: 100}
        material._Metallic: {0: 0, 1: 1}
        materialColor._Color: {0: black, 1: white}
children:
  - name: Body
    MeshRenderer: {model: {box: 1, morph: {Flat: {scale: 0.5}, Risen: {scale: 2}}}}
)");
  animator->Play("Default", 0, 0.5f);

  // The clip names a shape, the renderer counts them in the order of the model: Flat is 0, Risen
  // is 1. Weights run to 100, so half of the clip gives 50, and Flat stays at 0.
  MeshRenderer& renderer = *body->Get<MeshRenderer>();
  EXPECT_NEAR(renderer.BlendShapeWeight(0), 0, 1e-3);
  EXPECT_NEAR(renderer.BlendShapeWeight(1), 50, 1e-3);
  EXPECT_NEAR(renderer.GetMaterial(0)->GetFloat("_Metallic"), 0.5, 1e-3);
  EXPECT_THAT(renderer.GetMaterial(0)->GetColor("_Color").Rgb(), IsNear(Vec3(0.5f)));
}

TEST_F(AnimatorTest, ALoopRunsOverItsSeamAndFiresEachEventOnceALap) {
  // The order of events must not depend on how many frames fall into a lap.
  for (const double frameRate : {11.0, 60.0}) {
    SetFrameRate(frameRate);
    events.clear();
    Start(R"(
Animator:
  clip: {loop: true, length: 1, events: {0: First, 1: Last}, tracks: {Body: {move.x: {0.25: 1, 0.75: -1}}}}
children: [{name: Body}]
)");
    Run(2.5);
    // Two and a half laps pass time 0 three times and the end twice. At the seam, the Last of one
    // lap comes before the First of the next.
    EXPECT_THAT(events, ElementsAre("First", "Last", "First", "Last", "First"));

    // Three whole laps land on the seam. The curve runs from -1 at 0.75 over the end to 1 at 0.25
    // of the next lap, and so is at 0 midway.
    animator->Play("Default", 0, 3);
    EXPECT_NEAR(body->LocalPosition().x, 0, 1e-3);
    // Left alive, this figure would go on adding to the events of the next round.
    animator->Object().DestroyNow();
  }
}

TEST_F(AnimatorTest, CrossFadesAndTurnsBackWithoutAJump) {
  Start(kMachine);
  animator->SetBool("walking", true);
  // Halfway through a fade of 1 second, x is half of Walk's 2, though the state's name has already
  // changed. The tolerance leaves room for a frame or two.
  Run(0.5);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  EXPECT_NEAR(body->LocalPosition().x, 1, 0.06);

  animator->SetBool("walking", false);
  Tick();
  // Turning back starts from the mixed pose; a jump to the full Walk would show 2 here, one to
  // Idle 0.
  EXPECT_NEAR(body->LocalPosition().x, 1, 0.12);
  Run(1);
  EXPECT_THAT(body->LocalPosition(), IsNear(Vec3(0)));
}

TEST_F(AnimatorTest, ATriggerReachesEveryLayerAndIsUsedOnce) {
  Start(kMachine);
  animator->SetTrigger("jump");
  // Hop rises evenly to 4 in 1 second, so 0.75 gives 3. The second layer has used the same trigger
  // to go to Duck.
  Run(0.75);
  EXPECT_NEAR(body->LocalPosition().y, 3, 0.1);
  EXPECT_EQ(animator->CurrentState(1), "Duck");

  animator->SetTrigger("jump");
  Run(0.25);
  EXPECT_NEAR(body->LocalPosition().y, 1, 0.1) << "a second trigger starts the state over";
  // Long enough for Hop to end and return to Idle. A trigger that stayed set would send it into
  // Hop again and fire a third Peak.
  Run(2);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_THAT(events, ElementsAre("Peak", "Peak"));

  animator->SetInteger("variant", 2);
  animator->SetTrigger("jump");
  Tick();
  EXPECT_EQ(animator->CurrentState(), "Flip");
  animator->SetFloat("load", 0.6f);
  Tick();
  EXPECT_EQ(animator->CurrentState(), "Crawl");
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItNamesByItsWeight) {
  Start(kMachine);
  // Without this, the "not walking" transition would lead out of the Walk that is played next.
  animator->SetBool("walking", true);
  animator->Play("Walk");
  animator->SetLayerWeight(1, 0.25f);
  Tick();
  // Lean adds a quarter of its 8 on z. It has no track for x, so the 2 from Walk is left whole.
  EXPECT_THAT(body->LocalPosition(), IsNear(Vec3(2, 0, 2)));
}

TEST_F(AnimatorTest, StartsOverWhenShownAgainUnlessToldWhatToPlay) {
  Start(kMachine);
  animator->Play("Hop", 0, 0.25f);
  Tick();
  EXPECT_NEAR(body->LocalPosition().y, 1, 1e-3) << "the frame of the call shows that very time";

  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Idle");

  animator->Object().SetActive(false);
  animator->Play("Flip");
  // Time must not pass while hidden: Flip would be over after 1 second and have gone back to Idle.
  Run(2);
  animator->Object().SetActive(true);
  Tick();
  EXPECT_EQ(animator->CurrentState(), "Flip");
}

TEST_F(AnimatorTest, SurvivesLosingItsTargetsAndItself) {
  Start(kMachine);
  body->DestroyNow();
  // Joins the recording handler from Start, and destroys the animator from inside its own event,
  // when Hop reaches Peak.
  animator->EventFired.Add(this, [this](std::string_view) { animator->Object().DestroyNow(); });
  animator->SetTrigger("jump");
  Run(1);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, NamesWhatItDoesNotKnow) {
  Start(kMachine);
  EXPECT_THAT([&] { animator->Play("Fly"); }, FailsWith("'Figure' has no state 'Fly'"));
  EXPECT_THAT([&] { animator->SetBool("flying", true); }, FailsWith("parameter 'flying'"));
  // The name is known, but belongs to a trigger; the type has to match too.
  EXPECT_THAT([&] { animator->SetBool("jump", true); }, FailsWith("no Bool parameter 'jump'"));
  EXPECT_THAT([&] { animator->SetLayerWeight(2, 1); }, FailsWith("no layer 2"));

  Start("Animator: {clip: {tracks: {Tail: {turn.x: 5}, Body: {move.y: 1}}}}\nchildren: [{name: Body}]");
  // Over three frames the missing target is reported once, and the track for Body still plays.
  Tick(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Tail'")));
  EXPECT_NEAR(body->LocalPosition().y, 1, 1e-3);
}

TEST_F(AnimatorTest, RefusesFaultyContent) {
  // The Animator's YAML and a part of the message expected as it is spawned.
  const std::pair<std::string, std::string> cases[] = {
      {"{speed: 1}", "either 'controller' or 'clip'"},
      {"{clip: {tracks: {A: {spin: 1}}}}", "expected move, turn"},
      {"{clip: {tracks: {A: {move.x: {1: 0, 0.5: 1}}}}}", "times must rise"},
      {"{clip: {length: 1, tracks: {A: {move.x: {2: 0}}}}}", "run on to 2"},
      {"{controller: {states: {}}}", "at least one state"},
      {"{controller: {states: {A: }, transitions: [{to: B, after: 1}]}}", "no state 'B'"},
      {"{controller: {states: {A: }, transitions: [{to: A, when: go}]}}", "no parameter 'go'"},
      {"{controller: {states: {A: }, transitions: [{to: A}]}}", "needs 'when' or 'after'"},
      {"{controller: {parameters: {n: int}, states: {A: }, transitions: [{to: A, when: n > x}]}}",
       "a number"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Spawn("Animator: " + fault.first); }, FailsWith(fault.second)) << fault.first;
  }
}

}  // namespace
}  // namespace gc
