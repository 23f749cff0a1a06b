/*
 * Checks what the level loaders build from content and player progress: weed orders, VIP visits,
 * age checks and the errors for content that falls short. Load spawns a loader by name, has it
 * create the level and returns the level's data as the kind asked for. Where chance plays a part,
 * a test loads many times and judges the whole.
 */
#include "game/loaders/level_loaders.h"

#include <set>

#include "game/stub_levels.h"

namespace gc {
namespace {

using testing::ElementsAre;

class LoaderTest : public StubLevelsTest {
 protected:
  template <class Kind>
  std::shared_ptr<Kind> Load(std::string_view loader, std::string_view data = "Game/Shop") {
    SceneObject& level = Spawn(fmt::format("{}: {{dataObjects: {}}}", loader, data));
    level.Get<LevelLoadingBehaviour>()->CreateLevel();
    return LevelDataOf<Kind>(*level.Get<LevelLoadingBehaviour>());
  }
};

TEST_F(LoaderTest, AWeedOrderIsForOneToFourOfAWeedOnOffer) {
  std::set<int> amounts;
  // If the four amounts are equally likely, 40 loads miss one of them about once in 25,000 runs.
  for (int i = 0; i < 40; ++i) {
    const auto data = Load<WeedLevelData>("WeedLevelLoader");
    amounts.insert(data->CustomerData()->PurchaseAmount);
    EXPECT_THAT(data->Weeds, testing::Contains(data->CustomerData()->Need));
    EXPECT_FALSE(data->PreparedWeedData);
  }
  EXPECT_THAT(amounts, ElementsAre(1, 2, 3, 4));
}

TEST_F(LoaderTest, VipsComeInTurnAtTheirIntervalNeverOnTheFirstPlayAndWhateverIndexWasStored) {
  Play({}, R"({"vipCustomerEnabled": true, "vipGameInterval": 2})");
  // No entry has the index -7; the turn has to start with Baron all the same.
  PlayerData::SetSpecialCustomerIndex(-7);
  std::vector<std::string> vips;
  for (int play = 0; play <= 8; ++play) {
    PlayerData::SetPlayCount(play);
    const CustomerTemplate vip = Load<WeedLevelData>("WeedLevelLoader")->SpecialCustomer;
    vips.push_back(vip ? vip.Name() : "");
  }
  // With an interval of 2 the VIPs come on plays 2, 4, 6 and 8. Play 0 would fit the interval too
  // but is left out, and after three VIPs the turn begins again.
  EXPECT_THAT(vips, ElementsAre("", "", "Baron", "", "Vesper", "", "Rex", "", "Baron"));
}

TEST_F(LoaderTest, OnlyTheFirstAgeCheckIsSureToHaveOneOfAgeAndThenOneWhoIsNot) {
  const auto countEasyOnes = [this] {
    int easy = 0;
    for (int i = 0; i < 20; ++i) {
      const auto visitors = Load<AgeControlLevelData>("AgeLevelLoader")->Customers;
      EXPECT_NE(visitors[0].second->Surname, visitors[1].second->Surname);
      // Counts the loads in which the first visitor is at least 21 and the second is younger.
      easy += visitors[0].second->Age >= 21 && visitors[1].second->Age < 21;
    }
    return easy;
  };
  EXPECT_EQ(countEasyOnes(), 20);
  PlayerData::SetPlayedMinigames({"AgeControl"});
  // Once the minigame has been played the pair is left to chance. If each visitor were of age half
  // of the time, about 5 of 20 loads would still fit, well below 15.
  EXPECT_LT(countEasyOnes(), 15);
}

TEST_F(LoaderTest, ContentThatFallsShortIsAnErrorThatSaysWhatIsMissing) {
  // Bare offers one customer and no weeds, and the two JSON lists are empty, so each loader in the
  // table runs short of something different: weeds, a second customer, a tool or the card entry
  // for Dex.
  WriteContent("Bare.level-data.yaml", "customerPrefabs: [People/Customers/Dex]");
  WriteContent("tools.json", R"({"PurchasableTools": []})");
  WriteContent("IdCardInfos.json", R"({"IdCardInfos": []})");
  const std::pair<const char*, const char*> cases[] = {{"WeedLevelLoader", "at least 1 of: weedData"},
                                                       {"AgeLevelLoader", "at least 2 of: customerPrefabs"},
                                                       {"PurchasableToolLevelLoader", "tools of the type"},
                                                       {"IdLevelLoader", "no entry for 'Dex'"}};
  for (const auto& [loader, message] : cases) {
    EXPECT_THAT([&] { Load<LevelData>(loader, "Bare"); }, FailsWith(message));
  }
}

}  // namespace
}  // namespace gc
