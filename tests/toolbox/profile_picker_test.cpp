/*
 * Feeds a ProfilePickerController with names, colours and flags, and checks what it hands out and
 * what the profile elements do with it. The controller remembers what it has given until
 * ClearUsedProfiles, so the order of the calls in a test matters.
 */
#include "support/engine_test.h"
#include "toolbox/profile_picker/profile_elements.h"
#include "toolbox/profile_picker/profile_picker_controller.h"

namespace gc::JXToolbox::Packages::InGameProfile {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ProfilePickerTest : public EngineTest {
 protected:
  ProfilePickerController& Picker(std::string_view names) {
    WriteContent("Bots.txt", names);
    return *Spawn(R"(ProfilePickerController:
      botNameDatabaseText: Bots
      colorDatabase: {colors: [white, black]}
      flags: {global: UI/Sprites/Star, flags: {Japan: UI/Sprites/Coin}})")
                .Get<ProfilePickerController>();
  }
};

TEST_F(ProfilePickerTest, ReadsBlocksOfNames) {
  // A block is a nationality, a count and that many names; blank lines are skipped, and three
  // kinds of line ending are mixed here. The second Spain block replaces the first, so Old is
  // gone, and a count that is not a number gives an empty list.
  const auto database =
      ParseNames("Spain\r\n1\r\nOld\r\n\r\nJapan\r1\rYuki\nItaly\nmany\nSpain\n2\nAna\n\nLuis");
  EXPECT_THAT(database.At(Nationality::Spain), ElementsAre("Ana", "Luis"));
  EXPECT_THAT(database.At(Nationality::Japan), ElementsAre("Yuki"));
  EXPECT_THAT(database.At(Nationality::Italy), ElementsAre());

  for (const char* text :
       {"Spain\r\n0\r\nspain\r\n0", "\n\nAtlantis\n0", "\nSpain\n2\nAna", "Spain\n0\nJapan\n"}) {
    EXPECT_THAT([&] { ParseNames(text); }, FailsWith("line 3 ")) << text;
  }
}

TEST_F(ProfilePickerTest, HandsOutEachNameAndColourOnceAndThenFallsBack) {
  ProfilePickerController& picker = Picker("Spain\n2\nAna\nLuis\nJapan\n1\nYuki\nItaly\n0");
  for (int round = 0; round < 2; ++round) {
    // Italy has no names and China is not in the text, which leaves Yuki; the next call finds that
    // name used and gets the default.
    EXPECT_EQ(picker.GetName({Nationality::Italy, Nationality::Japan, Nationality::China}), "Yuki");
    EXPECT_EQ(picker.GetName({Nationality::Italy, Nationality::Japan}), "Player");
    EXPECT_THAT((std::vector{picker.GetName(), picker.GetName()}), UnorderedElementsAre("Ana", "Luis"));
    EXPECT_EQ(picker.GetName(), "Player");

    EXPECT_THAT((std::vector{picker.GetColor(), picker.GetColor()}), UnorderedElementsAre(kWhite, kBlack));
    EXPECT_THAT(picker.GetColor(), testing::AnyOf(kWhite, kBlack));
    // Gives the names and colours back, so that the second round can repeat the first.
    picker.ClearUsedProfiles();
  }
  EXPECT_EQ(picker.GetFlag(Nationality::Japan).Path(), "UI/Sprites/Coin");
  EXPECT_EQ(picker.GetFlag(Nationality::Spain).Path(), "UI/Sprites/Star");
}

TEST_F(ProfilePickerTest, ElementsShowTheProfileThatTheyDraw) {
  // Each nationality gets one name that spells it out, so that the flag can be checked against the
  // name later: "Of Japan" without its first three characters is Japan.
  std::string names;
  for (int i = 0; i < kNationalityCount; ++i)
    names += fmt::format("{0}\n1\nOf {0}\n", EnumName(Nationality(i)));
  ProfilePickerController& picker = Picker(names);
  // Takes one of the two colours, so that the elements can draw just the other and the test knows
  // which.
  const Color taken = picker.GetColor();
  SceneObject& bot = Spawn(R"(
    InGameProfileElement: {name: Name, flag: Flag, container: ., randomizePlayerProfile: true}
    InGameProfileColorElement: {colorTargetElements: [Name], rendererMaterialTargets: [{renderer: Body}]}
    RowLayout:
    children:
      - {name: Flag, CanvasRect: {size: 100}, CanvasImage: }
      - {name: Name, CanvasRect: {size: 100}, Label: {color: coral}}
      - {name: Body, MeshRenderer: {model: {box: 1}, materials: [{color: coral}]}})");
  const Ref<Label> name = bot.GetInChildren<Label>();
  const Ref<CanvasImage> flag = bot.GetInChildren<CanvasImage>();

  const Color other = taken == kWhite ? kBlack : kWhite;
  EXPECT_EQ(name->GetColor(), other);
  EXPECT_EQ(bot.GetInChildren<MeshRenderer>()->SharedMaterial()->GetColor(), other);
  // The colour is applied at once, but name and flag stay hidden until OnGameStarted.
  EXPECT_FALSE(name->IsEnabled() || flag->IsEnabled());

  bot.Get<InGameProfileElement>()->OnGameStarted();
  EXPECT_TRUE(name->IsEnabled() && flag->IsEnabled());
  EXPECT_EQ(flag->GetSprite(), picker.GetFlag(ParseEnum<Nationality>(name->Text().substr(3)).value()));
  EXPECT_LT(flag->Object().Position().x, name->Object().Position().x);
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::InGameProfile
