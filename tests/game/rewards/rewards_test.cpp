/*
 * Checks key collection, the surprise boxes and premium tools over several plays of stub levels.
 * Keys are earned as levels end, and three of them open the boxes; an unlocked tool replaces the
 * plain prop of an object through IPremiumTool.
 */
#include "game/input/input_controller.h"
#include "game/rewards/premium_tool.h"
#include "game/rewards/surprise_box_controller.h"
#include "game/stub_levels.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

constexpr char kKeysOn[] = R"({"keyCollectionEnabled": true})";

// A minimal tool holder: its first child is the prop to be replaced, so a swap shows in its
// children.
class Swapper : public Component, public IPremiumTool {
  void SwapToPremiumTool(const Template<>& premium) override { ReplaceProp(Object().Child(0), premium); }
};

GC_COMPONENT(Swapper);

using RewardsTest = StubLevelsTest;

TEST_F(RewardsTest, EachLevelAfterTheFirstGivesAKeyAndThreeOpenTheBoxesAfterTheClaim) {
  Play({}, kKeysOn);
  // These are the keys held after each win: none for the first level, then one more each time. The
  // popup must still be closed as each round starts, so it may open after the fourth claim at the
  // earliest.
  for (const int keys : {0, 1, 2, 3}) {
    EXPECT_FALSE(Nav::Popup()->ActivePopupView());
    EndLevel(true);
    EXPECT_EQ(PlayerData::KeyCount(), keys);
    Claim();
  }
  ASSERT_TRUE(Nav::Popup()->CompareActiveContentType("SurpriseBoxPopup"));
  // Switching the input on has no effect while the popup is open. Closing it gives the input back
  // and uses up the three keys.
  InputController::Instance()->ToggleInput(true);
  EXPECT_FALSE(InputController::Instance()->IsEnabled());

  Nav::Popup()->Close();
  Run(0.5);
  EXPECT_EQ(PlayerData::KeyCount(), 0);
  EXPECT_TRUE(InputController::Instance()->IsEnabled());
}

TEST_F(RewardsTest, KeysComeAtTheirIntervalAndStoredOnesOpenTheBoxesAtLaunch) {
  PlayerData::SetKeyCount(3);
  PlayerData::SetLastEarnedKeyLevel(5);
  Play({}, R"({"keyCollectionEnabled": true, "keySpawnInterval": 3})");
  EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("SurpriseBoxPopup"));

  // The last key came at level 5 and the interval is 3, so level 7 is too early and level 8 is
  // due.
  for (const int level : {7, 8}) {
    PlayerData::SetLevel(level);
    EXPECT_EQ(SurpriseBoxController::Instance()->IsKeyCollectionActive(), level == 8);
  }
}

TEST_F(RewardsTest, APremiumToolSwapsWhenGainedAndFromThenOnAtCreationEvenAfterAKill) {
  constexpr char kBench[] = R"(
Swapper:
PremiumToolTrackerBehaviour: {toolId: GoldenPan, premiumToolPrefab: {name: Golden}}
children: [{name: Plain, position: [1, 2, 3]}]
)";
  Play();
  const SceneObject& bench = Spawn(kBench);
  // The bench waits for GoldenPan, so gaining another tool must leave its plain prop alone.
  Scene::Find<PremiumToolController>()->UnlockPremiumTool(PremiumToolID::Scissor);
  EXPECT_TRUE(bench.Find("Plain"));
  Scene::Find<PremiumToolController>()->UnlockPremiumTool(PremiumToolID::GoldenPan);
  // Unlocking the same tool again must not add a second prop; the one child checked below sits
  // where Plain was.
  Scene::Find<PremiumToolController>()->UnlockPremiumTool(PremiumToolID::GoldenPan);
  ASSERT_EQ(bench.Children().size(), 1);
  EXPECT_THAT(bench.Find("Golden")->Position(), IsNear(Vec3(1, 2, 3)));

  Relaunch();
  Play();
  // This bench is created after the unlock and so hears no gain; it has to find the stored tool
  // and swap while it is being created.
  EXPECT_TRUE(Spawn(kBench).Find("Golden"));
}

}  // namespace
}  // namespace gc
