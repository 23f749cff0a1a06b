/*
 * Checks how a MeshRenderer fills its material slots and when it makes a material its own. The
 * fixture writes a model with two slots and a red material before a test spawns renderers from
 * them. SharedMaterial reads what a slot holds, whereas GetMaterial first swaps in a private copy,
 * so changes through it stay with that renderer.
 */
#include "engine/render/mesh_renderer.h"

#include "support/engine_test.h"

namespace gc {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class MeshRendererTest : public EngineTest {
 public:
  MeshRendererTest() {
    WriteContent("Jar.model.yaml", "[{box: 1, material: glass}, {box: 0.5, material: lid}]");
    WriteContent("Red.material.yaml", "{color: '#FF0000', properties: {_Blend: 0.5}}");
  }

  MeshRenderer& Jar(const std::string& fields = "") {
    return *Spawn("MeshRenderer: {model: Jar, " + fields + "}").Get<MeshRenderer>();
  }
};

TEST_F(MeshRendererTest, SlotsTakeWhatIsGivenOrTheFinishOfTheirName) {
  // No finish is called lid, so that slot falls back to matte.
  EXPECT_THAT(Jar().SharedMaterials(),
              testing::ElementsAre(Material::BuiltIn(Finish::Glass), Material::BuiltIn(Finish::Matte)));
  for (const char* given : {"slots: {lid: Red}", "materials: [~, Red]"}) {
    EXPECT_THAT(Jar(given).SharedMaterials(),
                testing::ElementsAre(Material::BuiltIn(Finish::Glass), Asset<Material>::Load("Red")));
  }
  EXPECT_THAT([&] { Jar("slots: {cork: Red}"); }, FailsWith("no material slot 'cork'"));
  EXPECT_THAT([&] { Jar().GetMaterial(2); }, FailsWith("no material slot 2"));
  EXPECT_THAT([&] { Jar().SetBlendShapeWeight(0, 1); }, FailsWith("no blend shape 0"));
}

TEST_F(MeshRendererTest, AnOwnMaterialIsCopiedOnceAndChangesNothingElse) {
  MeshRenderer& one = Jar("slots: {lid: Red}");
  const MeshRenderer& other = Jar("slots: {lid: Red}");

  const Asset<Material> own = one.GetMaterial(1);
  own->SetColor(kBlue);
  // Slot 1 already holds its own copy, so handing the list back must not lead to a second one.
  one.SetMaterials(one.GetMaterials());

  EXPECT_EQ(one.GetMaterial(1), own);
  EXPECT_EQ(one.SharedMaterial(1)->GetColor(), kBlue);
  EXPECT_EQ(own->GetFloat("_Blend"), 0.5f);
  EXPECT_EQ(other.SharedMaterial(1)->GetColor(), kRed);

  // A shared material ends the slot's ownership, so the next GetMaterial has to copy again, or the
  // other jar would turn blue.
  one.SetMaterial(1, other.SharedMaterial(1));
  one.GetMaterial(1)->SetColor(kBlue);
  EXPECT_EQ(other.SharedMaterial(1)->GetColor(), kRed);
}

}  // namespace
}  // namespace gc
