/*
 * Puts one odd JSON value under many keys at once and checks that a level can still be played to
 * its end. Each parameter makes two runs: one with the value throughout the stored settings, one
 * with it throughout the remote configuration. Members builds the JSON text for a list of keys,
 * and ExpectALevelToBePlayed writes, launches, plays and quits with it. A run passes when the
 * closing panel appears and no errors were collected.
 */
#include <fstream>

#include "game/models/player_data.h"
#include "support/game_test.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

// Keys that the first run writes to settings.json, all with the same odd value. A key missing here
// goes untested.
constexpr const char* kStoredKeys[] = {"Level",
                                       "PlayCount",
                                       "KeyCount",
                                       "LastPlayWithOffer",
                                       "LastEarnedKeyLevel",
                                       "Money",
                                       "SpecialCustomerIndex",
                                       "PlayedMinigames",
                                       "PremiumToolIds",
                                       "DebugLevel",
                                       "qualitySetting",
                                       "LiveTuneEnabled",
                                       "gmPlayerProgress",
                                       "gmNonFinalizedPlayerProgress",
                                       "gmProgressGameStart",
                                       "gmProgressLevel",
                                       "gmAdjustId",
                                       "gmRefSource",
                                       "gmRefCampaign",
                                       "gmRefAdGroup",
                                       "gmRefCreative",
                                       "gmPushToken",
                                       "gmInitialLaunchTime",
                                       "gmLastActiveAt",
                                       "gmIsAttributionUpdated",
                                       "gmIsPushTokenSent",
                                       "gmDeviceId",
                                       "gmIsFirstTime",
                                       "gmFbIsFirstTime",
                                       "gmAdIsFirstTime",
                                       "gmIsAdsActive",
                                       "gmShownInterstitialCount",
                                       "korvaxRateUsShown",
                                       "korvaxVibrationEnabled"};

// Keys that the second run fills with the odd value in the remote configuration.
constexpr const char* kRemoteKeys[] = {"levelOrdersAndroid",
                                       "vipCustomerEnabled",
                                       "vipToolEnabled",
                                       "vipGameInterval",
                                       "showInterstitialAfterGameOverUI",
                                       "showInterstitialAfterJobComplete",
                                       "keyCollectionEnabled",
                                       "keySpawnInterval",
                                       "rewardedStartTimeout",
                                       "interstitialCooldown",
                                       "postponeInterstitialsOnFirstSession",
                                       "rateUsInterval",
                                       "rateUsEnabled"};

// Members without the outer braces, which ExpectALevelToBePlayed adds. The first run needs these
// on so that the odd stored values are met with the three features enabled.
constexpr char kSwitchesOn[] =
    R"("vipCustomerEnabled": true, "keyCollectionEnabled": true, "rateUsEnabled": true)";

/// The parameter is a JSON value.
class OddValuesTest : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // The parameter goes in as raw JSON, so a string has to bring its own quotes: with [1], the keys
  // Level and Money give "Level": [1], "Money": [1].
  static std::string Members(std::span<const char* const> keys) {
    std::vector<std::string> members;
    for (const char* key : keys) members.push_back(fmt::format(R"("{}": {})", key, GetParam()));
    return fmt::to_string(fmt::join(members, ", "));
  }

  void ExpectALevelToBePlayed(const std::string& stored, const std::string& remote) {
    Relaunch();
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before Play starts.
    std::ofstream(DataFolder() / "settings.json") << "{" << stored << "}";
    Play(8, "{" + remote + "}");
    Nav::Popup()->Close();  // The surprise boxes, when there are keys enough.
    CurrentJob()->Complete(true);
    EXPECT_TRUE(RunUntil([] { return Nav::Panel()->CompareActiveContentType("GameOverPanel"); }))
        << stored << remote;
    // Errors are collected after quitting, so that those reported on the way out count as well.
    App().Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << stored << remote;
  }
};

TEST_P(OddValuesTest, TheGameStartsAndPlaysWithItUnderEveryKey) {
  ExpectALevelToBePlayed(Members(kStoredKeys), kSwitchesOn);
  // Here the stored progress is ordinary, which leaves the remote values as the only odd ones.
  ExpectALevelToBePlayed(R"("Level": 2, "PlayCount": 1)", Members(kRemoteKeys));
}

// Covers a wrong type, digits too many for 64 bits, an array, a fraction, zero, a negative number,
// both ends of a 32-bit int, and a number that fits a double but not a float.
INSTANTIATE_TEST_SUITE_P(, OddValuesTest,
                         testing::Values(R"("rubbish")", R"("99999999999999999999")", "[1]", "1.5", "0", "-7",
                                         "-2147483648", "2147483647", "1e300"));

}  // namespace
}  // namespace gc
