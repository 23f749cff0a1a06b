/*
 * Loads templates from small YAML files and checks how they are copied, nested, saved, refused and
 * unloaded. Two components made for the tests carry the fields: one has a field of each kind under
 * test, the other a single required reference. The same Describe serves reading and writing, so a
 * copy made from a live object passes through the write hook and then the read hook.
 */
#include "engine/scene/template.h"

#include "engine/math/curve.h"
#include "support/engine_test.h"

namespace gc {
namespace {

enum class Finish { Matte, Gloss2 };

struct Gadget : Component {
  void Describe(Fields& fields) override {
    fields.Add("size", size);
    fields.Add("finish", finish);
    fields.Add("color", color);
    fields.Add("part", part);
    fields.Add("partners", partners);
    fields.Add("spare", spare);
    fields.Add("curve", curve);
    // diameter is not a described field, so a change to it survives a copy just because it is
    // turned into size before the write and derived again after the read.
    fields.BeforeWrite([this] { size = diameter / 2; });
    fields.AfterRead([this] {
      if (size < 0) Fail("a size cannot be negative");
      diameter = size * 2;
    });
  }

  // Records whether references and the partner's own fields are ready at creation: -1 means that
  // this has not run, 0 that there is no partner.
  void OnCreate() override { partnerSizeAtCreation = partners.empty() ? 0 : partners[0]->size; }

  float size = 1;
  float diameter = 2;
  Finish finish = Finish::Matte;
  Color color;
  Ref<SceneObject> part;
  std::vector<Ref<Gadget>> partners;
  Template<Gadget> spare;
  Asset<Curve> curve;
  float partnerSizeAtCreation = -1;
};

struct Needy : Component {
  void Describe(Fields& fields) override { fields.Require("target", target); }
  Ref<Gadget> target;
};

GC_COMPONENT(Gadget);
GC_COMPONENT(Needy);

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    WriteContent("Ramp.curve.yaml", "linear: [[0, 0], [1, 10]]");
    WriteContent("Jar.yaml", R"(
Gadget: {size: 2, finish: gloss2, color: black+50@0.25, part: Cap, partners: [Cap], curve: Ramp}
children:
  - {name: Cap, position: [0, 1, 0], Gadget: {size: 3, part: ..}}
)");
  }
};

TEST_F(TemplateTest, ATemplateIsReadWithoutHooksAndEachCopyRefersToItself) {
  const auto jar = Template<Gadget>::Load("Jar");
  EXPECT_EQ(jar->finish, Finish::Gloss2);
  EXPECT_EQ(jar->color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
  EXPECT_EQ(jar->partnerSizeAtCreation, -1);
  EXPECT_FALSE(Scene::Find<Gadget>(Search::IncludeInactive));

  const Ref<Gadget> first = jar.Instantiate({.position = Vec3(5, 0, 0)});
  // Cap's size of 3 had already been read when the root was created.
  EXPECT_EQ(first->partnerSizeAtCreation, 3);
  EXPECT_THAT(first->part->Position(), IsNear(Vec3(5, 1, 0)));

  first->partners.push_back(Scene::Create("Outsider").Add<Gadget>());
  // The copy is given size = 10 / 2 = 5 and derives a diameter of 10 from it; without the write
  // hook it would read the old 2 and end at 4.
  first->diameter = 10;
  const Ref<Gadget> second = Instantiate(first->Object())->Get<Gadget>();
  EXPECT_EQ(second->part->Parent(), &second->Object());
  // Outsider is not part of the copied tree, so both gadgets share it, while part is bound to the
  // copy's own Cap.
  EXPECT_EQ(second->partners[1], first->partners[1]);
  EXPECT_EQ(second->diameter, 10);
}

TEST_F(TemplateTest, ANestedTemplateTakesOverridesAndReferencesFindTheNearest) {
  const SceneObject& shelf = Spawn(R"(
definitions: [&big {size: 9}]
layer: UI
children:
  - {template: Jar}
  - name: Tall
    template: Jar
    Gadget: {<<: *big, part: Cork}
    overrides:
      Cap: {active: false, Gadget: {partners: [Jar/Cap]}}
    children: [{name: Cork, Needy: {target: Cap}}]
)");
  const Ref<Gadget> tall = shelf.Find("Tall")->Get<Gadget>();
  EXPECT_EQ(tall->size, 9);
  EXPECT_EQ(tall->finish, Finish::Gloss2);
  // Both jars have a Cap. Cork finds the one in its own jar, while the path Jar/Cap reaches over
  // to the other.
  EXPECT_EQ(tall->part->Get<Needy>()->target, tall->partners[0]);
  EXPECT_FALSE(tall->partners[0]->Object().IsActive());
  EXPECT_EQ(tall->partners[0]->partners[0], shelf.Find("Jar/Cap")->Get<Gadget>());
  EXPECT_EQ(shelf.Find("Tall/Cap")->GetLayer(), Layer::Named("UI"));
  EXPECT_EQ(Template<Gadget>::Load("Jar")->size, 2);
}

TEST_F(TemplateTest, ASavedTreeLoadsAsItWas) {
  const std::string saved = SaveTree(Template<>::Load("Jar").Root()).ToYaml();
  const SceneObject& loaded = Spawn(saved);
  EXPECT_EQ(loaded.Get<Gadget>()->partners[0]->part, loaded.Child(0).Parent());
  EXPECT_EQ(loaded.Get<Gadget>()->curve->Evaluate(0.5f), 5);
  EXPECT_EQ(SaveTree(loaded).ToYaml(), saved);
}

TEST_F(TemplateTest, AFaultNamesFileLineAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {"Gizmo:", "Gizmo: unknown component"},
      {"positon: 1", "positon: an object has no such key"},
      {"position: [1, 2]", "position: expected 3 numbers"},
      {"layer: Nowhere", "layer: the project settings list no layer"},
      {"name: Again", "'name' is given twice"},
      {"Gadget: {sice: 1}", "sice: unknown field; there are: size, finish"},
      {"Gadget: {size: big}", "size: expected a number"},
      {"Gadget: {size: -1}", "Gadget: a size cannot be negative"},
      {"Gadget: {finish: shiny}", "finish: 'shiny' is not one of: Matte, Gloss2"},
      {"Gadget: {color: puce}", "color: 'puce' is neither"},
      {"Gadget: {part: Lid}", "part: there is no object 'Lid'"},
      {"Gadget: {curve: ../content/Ramp}", "curve: there is no content file"},
      {"Gadget: {spare: {name: Empty}}", "spare: the root of 'Empty' has no Gadget"},
      {"Needy:", "Needy: 'target' is missing"},
      {"Needy: {target: .}", "target: 'Faulty' has no Gadget"},
      {"children: [{name: X}, {name: X}, {Gadget: {part: X}}]", "part: 'X' could be"},
      {"template: Faulty", "template: 'Faulty' contains itself"},
      {"tag: ]", ""}};
  for (const auto& [line, message] : cases) {
    WriteContent("Faulty.yaml", fmt::format("name: Faulty\n{}\n", line));
    EXPECT_THAT([] { Template<>::Load("Faulty"); },
                FailsWith(fmt::format("content/Faulty.yaml:2: {}", message)));
  }
}

TEST_F(TemplateTest, UnloadingKeepsExactlyWhatIsStillReferenced) {
  Layer::Named("UI");  // The project settings stay loaded.
  const int before = Content::LoadedCount();
  const Ref<Gadget> jar = Template<Gadget>::Load("Jar").Instantiate();
  Content::UnloadUnused();
  // The one more is the curve, which the jar still holds; the template that the jar came from is
  // gone.
  EXPECT_EQ(Content::LoadedCount(), before + 1);
  EXPECT_EQ(Asset<Curve>::Load("Ramp"), jar->curve);

  jar->Object().Destroy();
  // The tick carries out the destruction, and with it goes the last reference to the curve.
  Tick();
  Content::UnloadUnused();
  EXPECT_EQ(Content::LoadedCount(), before);
}

}  // namespace
}  // namespace gc
