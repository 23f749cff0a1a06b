/*
 * Checks the life of scene objects: the order of their hooks, destruction, parenting, scene
 * loading and errors. Witness writes each hook it gets into a journal and then raises an event,
 * through which a test can act in the middle of that hook. Tests spawn objects, tick frames and
 * compare the journal, which TakeJournal empties so that the next check sees only newer lines. The
 * journal and the event are shared by all Witnesses.
 */
#include "engine/scene/scene.h"

#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Global<std::vector<std::string>> journal;

/// Notes its hooks, and lets a test act inside them.
class Witness : public Component {
 public:
  static inline StaticEvent<Witness&, std::string_view> Hook;

 private:
  void Note(std::string_view hook) {
    journal->push_back(fmt::format("{} {}", Object().Name(), hook));
    // Comes last because a listener may destroy this very object; by then the line is written and
    // nothing here is used again.
    Hook.Raise(*this, hook);
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
};

GC_COMPONENT(Witness);

std::vector<std::string> TakeJournal() { return std::exchange(*journal, {}); }

constexpr std::string_view kFamily = "{name: A, Witness: , children: [{name: B, Witness: }]}";

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInOrderAndWaitForAnInactiveObject) {
  // At 50 frames a second a frame holds exactly one physics step, so the journal has a single "A
  // step".
  SetFrameRate(50);
  SceneObject& a = Spawn("{name: A, Witness: , children: [{name: B, active: false, Witness: }]}");
  EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable"));
  Tick();
  EXPECT_THAT(TakeJournal(), ElementsAre("A start", "A step", "A update", "A late"));

  a.Child(0).SetActive(true);
  // B is off again before the next frame, so it is created and enabled but gets no start or
  // update.
  a.SetActive(false);
  Tick();
  EXPECT_THAT(TakeJournal(), ElementsAre("B create", "B enable", "A disable", "B disable"));

  a.Get<Witness>()->SetEnabled(false);
  a.SetActive(true);
  // A's Witness is disabled and hears nothing of the quit, although its object is active.
  App().Quit();
  EXPECT_THAT(TakeJournal(), ElementsAre("B enable", "B pause", "B quit"));
}

TEST_F(SceneTest, ADoomedTreeLeavesSearchesAtOnceAndHandlesAtTheEndOfTheFrame) {
  const Ref<SceneObject> old = Spawn(kFamily);
  const Ref<Witness> inner = old->Child(0).Get<Witness>();
  Tick();
  TakeJournal();

  old->Destroy();
  EXPECT_THAT(Scene::FindAll<Witness>(Search::IncludeInactive), IsEmpty());
  EXPECT_FALSE(Scene::FindObject("B"));
  EXPECT_TRUE(inner);

  Tick();
  // Doomed objects get no more updates. The whole tree is disabled, parent first, before anything
  // in it is destroyed.
  EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(inner);
  Spawn(kFamily);  // Takes over the slots of the handles.
  EXPECT_THAT([&] { old->SetActive(false); }, FailsWith("empty Ref"));
}

TEST_F(SceneTest, AnyHookMayDestroyItsOwnTreeAndWhatWasEnabledIsDisabled) {
  for (const std::string_view fatal : {"create", "enable", "start", "update", "disable", "destroy"}) {
    for (const std::string_view actor : {"A", "B"}) {
      // Hook is static and would keep the listener of the pass before, whose captured references
      // ended with that pass.
      Witness::Hook.Clear();
      Witness::Hook.Add(this, [&](Witness& witness, std::string_view hook) {
        if (hook == fatal && witness.Object().Name() == actor) witness.Object().Root().DestroyNow();
      });
      // Kept in a Ref, where Spawn would give a plain reference, because the tree may be gone
      // before this returns.
      const Ref<SceneObject> a = Instantiate(*TemplateTree::FromNode(Node::ParseYaml(kFamily, ""))->root);
      Tick();
      // Where B is the actor, this brings on its disable and destroy; where A is, the whole tree
      // has to be destroyed for that. A hook may have emptied the Ref at either point, so it is
      // tested each time.
      if (a) a->Child(0).Get<Witness>()->Remove();
      if (a && actor == "A") a->Destroy();
      Tick(2);

      const std::vector<std::string> seen = TakeJournal();
      const auto count = [&](std::string_view hook) {
        return std::ranges::count_if(seen, [&](const std::string& line) { return line.ends_with(hook); });
      };
      EXPECT_EQ(Scene::ObjectCount(), 0) << actor << fatal;
      EXPECT_EQ(count(" create"), count(" destroy")) << actor << fatal;
      EXPECT_EQ(count(" enable"), count(" disable")) << actor << fatal;
    }
  }
}

TEST_F(SceneTest, ChangingParentKeepsTheWorldPlacementAndFollowsTheNewParent) {
  SceneObject& shelf = Spawn("{name: Shelf, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
  SceneObject& jar = Spawn("{name: Jar, position: [5, 2, 3], children: [{name: Cap, position: [0, 1, 0]}]}");
  jar.SetParent(shelf);
  // A turn of 90 degrees about y takes the shelf's +z to the world's +x, so the 4 units between
  // them become 4 / 2 = 2 along local z.
  EXPECT_THAT(jar.LocalPosition(), IsNear(Vec3(0, 0, 2)));
  EXPECT_THAT(jar.Rotation(), IsNear(Quat()));
  EXPECT_THAT(jar.WorldScale(), IsNear(Vec3(1)));

  const auto version = jar.Child(0).PlacementVersion();
  Scene::Create("Other").SetPosition({1, 1, 1});
  // Moving an unrelated object leaves the version alone, whereas moving the shelf, two levels up,
  // has to change it.
  EXPECT_EQ(jar.Child(0).PlacementVersion(), version);
  shelf.SetPosition({});
  EXPECT_THAT(jar.Child(0).Position(), IsNear(Vec3(4, 1, 0)));
  EXPECT_NE(jar.Child(0).PlacementVersion(), version);

  EXPECT_THAT([&] { shelf.SetParent(jar); }, FailsWith("child of itself"));
  EXPECT_THAT([&] { jar.SetPosition({NAN, 0, 0}); }, FailsWith("Shelf/Jar"));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatAskedToBeKeptAndAFaultyOneKeepsAll) {
  WriteContent("Good.scene.yaml", "objects: [{name: New, Witness: }]");
  WriteContent("Bad.scene.yaml", "objects: [{name: New, Nonsense: }]");
  const Ref<SceneObject> passing = Scene::Create("Passing");
  const Ref<SceneObject> kept = Scene::Create("Kept");
  kept->KeepAcrossScenes();

  EXPECT_THAT([] { Scene::Load("Bad"); }, FailsWith("unknown component"));
  // A faulty file is refused before the old scene is cleared.
  EXPECT_TRUE(passing);

  App().BeforeFirstScene.Add([] { journal->push_back("before"); });
  App().AfterFirstScene.Add([] { journal->push_back("after"); });
  App().Launch("Good");
  EXPECT_THAT(TakeJournal(), ElementsAre("before", "New create", "New enable", "after"));
  EXPECT_FALSE(passing);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AnErrorInAHookNamesItsObjectAndTheFrameGoesOn) {
  struct Faulty : Component {
    void OnUpdate() override { Fail("out of order"); }
  };
  Scene::Create("Scale", Scene::Create("Counter")).Add<Faulty>();
  Spawn("{name: A, Witness: }");
  Tick();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::AllOf(HasSubstr("Counter/Scale"), HasSubstr("out of order"))));
  EXPECT_THAT(TakeJournal(), testing::Contains("A update"));
}

}  // namespace
}  // namespace gc
