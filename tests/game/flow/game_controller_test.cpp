/*
 * Checks the game loop around stub levels: pay, level order, what outlasts a relaunch, offers of
 * premium tools and the camera's size. Progress is kept in PlayerData, which the tests prepare
 * before a step and read after it.
 */
#include "game/flow/game_controller.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"
#include "game/flow/camera_size_scaler_by_aspect_ratio.h"
#include "game/flow/level_controller.h"
#include "game/stub_levels.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

using GameFlowTest = StubLevelsTest;

TEST_F(GameFlowTest, AWinPaysAndMovesOnALossDoesNeitherAndBothSurviveAKill) {
  Play();
  EXPECT_EQ(Level()->Object().Name(), "Level_1");
  EndLevel(true);
  Claim();
  EXPECT_EQ(Level()->Object().Name(), "Level_8");
  EndLevel(false);

  Relaunch();
  // The lost game counts as a play but not as progress: two plays, level 2 and the pay for one
  // win.
  EXPECT_EQ(PlayerData::Level(), 2);
  EXPECT_EQ(PlayerData::PlayCount(), 2);
  EXPECT_EQ(PlayerData::Money(), 100);
  Play();
  EXPECT_EQ(Level()->Object().Name(), "Level_8");
}

TEST_F(GameFlowTest, PayRisesInSinglePrecisionAndStopsAtTheLargestSum) {
  PlayerData::SetLevel(INT32_MAX);
  PlayerData::SetMoney(5);
  Play();
  // Pay grows with the level until it no longer fits an int; by level 400 it is held at INT32_MAX.
  const std::pair<int, int> cases[] = {{1, 100}, {4, 115}, {10, 154}, {21, 262}, {40, 659}, {400, INT32_MAX}};
  for (const auto& [level, pay] : cases)
    EXPECT_EQ(GameController::Instance()->CalculateEarnedMoney(level), pay);

  EndLevel(true);
  // Adding the pay to the 5 already held would overflow, as would raising the level, so both stay
  // at the largest value.
  EXPECT_EQ(PlayerData::Money(), INT32_MAX);
  EXPECT_EQ(PlayerData::Level(), INT32_MAX);
}

TEST_F(GameFlowTest, TheLevelOrderCyclesAndDropsWhatIsNoLevel) {
  // Entries that name no available level are dropped, so the first order shrinks to 1 and 2 and
  // then wraps round. An order with no usable entry gives way to a fallback. Debug level 8 takes
  // every turn, 99 matches no level and is ignored, and a tutorial level comes first and keeps the
  // debug level out.
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"levelsInResources: [1, 2, 8]", "1,99,x,,2.5, 2", -1, "1 2 1 2 "},
      {"levelsInResources: [1, 2, 8]", "nothing", -1, "1 8 2 1 "},
      {"levelsInResources: [7, 11]", "", -1, "7 11 7 11 "},
      {"levelsInResources: [1, 2, 8]", "1,2", 8, "8 8 8 8 "},
      {"levelsInResources: [1, 2, 8]", "1,2", 99, "1 2 1 2 "},
      {"levelsInResources: [1, 2, 8], tutorialLevel: {name: Level_T}", "1,2", 8, "T 1 2 1 "}};
  for (const auto& [fields, order, debugLevel, expected] : cases) {
    const auto levels = Spawn(fmt::format("LevelController: {{{}}}", fields)).Get<LevelController>();
    levels->SetLevels(order);
    levels->SetDebugLevel(debugLevel);
    std::string played;
    // Cutting 6 characters removes "Level_" and leaves the number, or T for the tutorial.
    for (; levels->Level <= 4; ++levels->Level) played += levels->GetLevel().Name().substr(6) + " ";
    EXPECT_EQ(played, expected) << order;
  }
}

TEST_F(GameFlowTest, APremiumToolIsOfferedAtItsIntervalUntilItIsOwned) {
  Play(1, R"({"vipToolEnabled": true, "vipGameInterval": 3})");
  const auto isOffered = [](int playCount, int lastOffer) {
    // Both counters are set before each check because a successful offer also stores its play as
    // the last one.
    PlayerData::SetPlayCount(playCount);
    PlayerData::SetLastPlayWithOffer(lastOffer);
    return GameController::Instance()
        ->CheckPremiumTool(Template<LevelBehaviour>::Load("Levels/Level_9"))
        .has_value();
  };
  EXPECT_TRUE(isOffered(0, 0));
  // With an interval of 3, play 4 comes too soon after an offer on play 2, and play 5 is the first
  // that is due.
  EXPECT_FALSE(isOffered(4, 2));
  EXPECT_TRUE(isOffered(5, 2));
  EXPECT_EQ(PlayerData::LastPlayWithOffer(), 5);

  PlayerData::UnlockPremiumTool(static_cast<int>(PremiumToolID::Scissor));
  EXPECT_FALSE(isOffered(5, 2));
}

TEST_F(GameFlowTest, ATallerScreenGetsALargerOrthographicSize) {
  // The screen is set before the spawn because the size is read right after it, with no frame in
  // between.
  Screen::FitTo({1080, 2400});
  Spawn("{Camera: {orthographicSize: 5}, CameraSizeScalerByAspectRatio: {modifier: 10}}");
  EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 6);
}

}  // namespace
}  // namespace gc
