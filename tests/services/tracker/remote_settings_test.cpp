/*
 * Checks how settings in the tracker's reply reach remote variables and the settings provider. The
 * tests put the reply in place before the host is created, since the client asks for it soon
 * after. The copy stored under "settings" serves an offline start, until a reply with settings
 * replaces it.
 */
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "services/tracker/remote_variable.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using testing::ElementsAre;
using RemoteSettingsTest = TrackerTest;

TEST_F(RemoteSettingsTest, AnOfflineStartUsesTheStoredCopyUntilTheServerAnswers) {
  Settings::SetString("settings", R"({"cooldown": 10, "order": "1,2"})");
  tracker.replies["/initialize"] = FakeTracker::Welcome("{}", R"({"cooldown": 20})");
  platform->network.reachability = Reachability::NotReachable;

  RemoteInt cooldown("cooldown", 30);
  const RemoteString order("order", "1");
  const RemoteBool absent("absent", true);
  std::vector<int> updates;
  int gateOpenings = 0;
  cooldown.ValueUpdated.Add(this, [&] { updates.push_back(cooldown); });
  KvxGmControllerBase::Initialized.Add(this, [&] { ++gateOpenings; });
  EXPECT_EQ(cooldown, 30);

  // The gate opens offline on the stored copy, which takes cooldown from 30 to 10. The 20 follows
  // once the network is back and must not open the gate again.
  OpenGate();
  EXPECT_EQ(KvxGm::Status(), KvxGm::InitializationStatus::WaitingToConnectInternet);
  platform->network.reachability = Reachability::ViaLocalAreaNetwork;
  Run(2);

  EXPECT_THAT(updates, ElementsAre(10, 20));
  EXPECT_EQ(order.Value(), "1,2") << "a key that the server drops keeps its last value";
  EXPECT_TRUE(absent && !absent.IsUpdated());
  EXPECT_EQ(gateOpenings, 1);
  EXPECT_EQ(Settings::GetString("settings"), R"({"cooldown": 20})");
  EXPECT_EQ(RemoteInt("cooldown", 30), 20);
}

TEST_F(RemoteSettingsTest, AReplyWithoutSettingsLeavesTheDefaultsAndTheStoredCopy) {
  Settings::SetString("settings", R"({"cooldown": 10})");
  tracker.replies["/initialize"] = HttpReply{200, R"({"ServerReturnCode": 0, "playerId": 1})"};
  OpenGate();
  // An accepted online start does not fall back on the stored 10, though it leaves it in storage.
  EXPECT_EQ(RemoteInt("cooldown", 30), 30);
  EXPECT_EQ(Settings::GetString("settings"), R"({"cooldown": 10})");
}

TEST_F(RemoteSettingsTest, ValuesAreReadThroughTheirText) {
  struct Case {
    const char* json;
    int asInt;
    float asFloat;
    bool asBool;
    const char* asText;
  };
  // An int needs the whole text to convert and fit: 2.5 gives 0, not 2, and 4294967297, or 2^32 +
  // 1, gives 0 instead of wrapping to 1. Null reads as 0 for a number, yet as missing for a text.
  const Case cases[] = {{"1", 1, 1, false, "1"},
                        {"2.5", 0, 2.5f, false, "2.5"},
                        {"3.0", 3, 3, false, "3"},
                        {"\" -7 \"", -7, -7, false, " -7 "},
                        {"4294967297", 0, 4294967297.0f, false, "4294967297"},
                        {"true", 0, 0, true, "True"},
                        {"\" tRUE\"", 0, 0, true, " tRUE"},
                        {"\"nan\"", 0, 0, false, "nan"},
                        {"null", 0, 0, false, "default"}};
  for (const Case& given : cases) {
    SCOPED_TRACE(given.json);
    Relaunch();
    tracker.replies["/initialize"] = FakeTracker::Welcome("{}", fmt::format(R"({{"key": {}}})", given.json));
    OpenGate();
    // No case expects 9, and the bool default is the opposite of the expected value, so a fallback
    // to the default would fail the check.
    EXPECT_EQ(RemoteInt("key", 9), given.asInt);
    EXPECT_EQ(RemoteFloat("key", 9), given.asFloat);
    EXPECT_EQ(RemoteBool("key", !given.asBool), given.asBool);
    EXPECT_EQ(KvxGm::RemoteSettings()->GetString("key", "default"), given.asText);
  }
}

TEST_F(RemoteSettingsTest, ListsKeepWhatConverts) {
  tracker.replies["/initialize"] = FakeTracker::Welcome(
      "{}", R"({"mixed": [1, "2", 2.5, "x", null, true], "none": ["x"], "map": {"a": 1}})");
  OpenGate();
  const KvxRemoteSettingsProvider& settings = *KvxGm::RemoteSettings();
  // The "x" and the null drop out, true becomes 1, and 2.5 is cut to 2 here, where a RemoteInt
  // would read 0.
  EXPECT_THAT(settings.GetArray<int>("mixed", {9}), ElementsAre(1, 2, 2, 1));
  EXPECT_THAT(settings.GetArray<int>("none", {9}), ElementsAre(9));
  EXPECT_THAT(settings.GetArray<int>("map", {9}), ElementsAre(9));
  EXPECT_TRUE(settings.GetObject("map", {}).contains("a"));
  EXPECT_TRUE(settings.GetObject("mixed", {}).empty());
}

}  // namespace
}  // namespace gc
