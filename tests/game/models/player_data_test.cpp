/*
 * Checks how progress is stored in the settings, which changes are announced and how two parallel
 * lists become a map.
 */
#include "game/models/player_data.h"

#include "engine/storage/settings.h"
#include "game/models/editor_serialized_dictionary.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using PlayerDataTest = EngineTest;

TEST_F(PlayerDataTest, ListsAreStoredAsJsonTextAndRubbishReadsAsTheDefault) {
  // Seeds broken JSON, a number where text belongs and a level below 1; none of them may get
  // through to the game.
  Settings::SetString("PremiumToolIds", "[oops");
  Settings::SetInt("PlayedMinigames", 3);
  Settings::SetInt("Level", -4);
  EXPECT_THAT(PlayerData::PlayedMinigames(), testing::IsEmpty());
  EXPECT_EQ(PlayerData::Level(), 1);

  // The broken text counts as an empty list, so the stored result is [4]. The return value tells
  // whether the tool was new.
  EXPECT_TRUE(PlayerData::UnlockPremiumTool(4));
  EXPECT_FALSE(PlayerData::UnlockPremiumTool(4));
  PlayerData::SetPlayedMinigames({"Match"});
  EXPECT_EQ(Settings::GetString("PremiumToolIds"), R"({"PremiumToolIDs":[4]})");
  EXPECT_EQ(Settings::GetString("PlayedMinigames"), R"({"MinigameNames":["Match"]})");
}

TEST_F(PlayerDataTest, TheSameKeyCountIsAnnouncedAndTheSameMoneyIsNot) {
  std::string heard;
  PlayerData::KeyCountChanged.Add(this, [&] { heard += "keys "; });
  PlayerData::MoneyChanged.Add(this, [&] { heard += "money "; });
  PlayerData::SetKeyCount(0);
  PlayerData::SetMoney(0);
  PlayerData::SetMoney(1);
  // Both counts already are 0. Setting 0 again announces the keys but not the money, which is
  // heard once it becomes 1.
  EXPECT_EQ(heard, "keys money ");
}

TEST(EditorSerializedDictionaryTest, PairsItsListsUpToTheShorterAndKeepsTheLastOfARepeatedKey) {
  const auto map = ReadAs<EditorSerializedDictionary<std::string, int>>(
      Node::ParseYaml("{keyData: [a, b, a, c], valueData: [1, 2, 3]}", ""));
  // The fourth key, c, has no value and is dropped. The later 3 replaces the 1 of a, which keeps
  // its first place.
  EXPECT_EQ(WriteValue(map).ToYaml(), "keyData: [a, b]\nvalueData: [3, 2]");
}

}  // namespace
}  // namespace gc
