/*
 * Tests the launch handshake with the tracker: what the first request says about the device and
 * its player, how a reply is judged and applied, and how a failed attempt is repeated. Most tests
 * put replies and settings in place, open the gate and then read the recorded requests and the
 * resulting state. Opening the gate does not depend on success, so a test that cares has to check
 * the status as well.
 */
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using enum KvxGm::InitializationStatus;
using testing::ElementsAre;
using testing::EndsWith;
using InitializationTest = TrackerTest;

TEST_F(InitializationTest, SendsTheIdentityAndAppliesTheReply) {
  platform->device.info.platform = RuntimePlatform::Android;
  platform->device.advertising.id = "ad-id";
  Settings::SetString("gmRefSource", "Snapchat Installs");
  Settings::SetString("gmRefCreative", "poster");
  // The types are mixed on purpose: the group comes as text and is read as the number 2, and the
  // null store id leaves the default store page in place.
  tracker.replies["/initialize"] =
      FakeTracker::Welcome(R"({"adjustGiftEvent": "gift", "appStoreId": null, "pushEnabled": true})", "{}",
                           R"(, "abTestId": 3, "abTestGroup": "2", "serverTime": 86400000)");
  OpenGate();

  EXPECT_EQ(
      tracker.requests.at(0).OwnFields(),
      "platform=2 environment=3 deviceId=0123456789abcdef userAge=0 lang=English deviceModel=Test Phone "
      "deviceOs=TestOS 1 clientVersion=1 advertiserId=ad-id refSource=21 refCreative=poster");
  EXPECT_EQ(KvxGm::PlayerId(), 42);
  EXPECT_EQ(KvxGm::Config()->AbTestId(), 3);
  EXPECT_EQ(KvxGm::Config()->AbTestGroup(), 2);
  // The reply gives milliseconds, so 86,400,000 becomes 86,400 s. Rounding down hides the moments
  // that have passed since.
  EXPECT_EQ(floor<std::chrono::seconds>(KvxGm::ServerTimeNow()).time_since_epoch().count(), 86'400);

  const KvxGmGameSettings& settings = KvxGm::GameSettings();
  EXPECT_EQ(settings.AdjustGiftEventToken(), "gift");
  EXPECT_TRUE(settings.PushEnabled() && settings.PersistentProgressEnabled());
  EXPECT_FALSE(settings.LegacyMarketingEnabled()) << "a switch that the server leaves out goes off";
  KvxGm::OpenStorePage();
  EXPECT_THAT(platform->links.opened, ElementsAre(EndsWith("details?id=com.korvax.greencounter")));
}

TEST_F(InitializationTest, AnInstallationKeepsItsDeviceIdAndGrowsOlder) {
  OpenGate();
  EXPECT_TRUE(KvxGm::Config()->IsFirstSession());
  App().Quit();
  EXPECT_EQ(Settings::GetString("gmLastActiveAt"), "Saturday, 20 April 2024");

  Relaunch();
  // The stored id must win over the one that the device reports now.
  platform->device.info.uniqueId = "another";
  Settings::SetString("gmRefSource", "A blog");
  // The age counts full days, so 25 hours make it 1.
  App().Tick(25 * 3600);
  OpenGate();
  EXPECT_FALSE(KvxGm::Config()->IsFirstSession());
  EXPECT_EQ(tracker.requests.back().Field("deviceId"), "0123456789abcdef");
  EXPECT_EQ(tracker.requests.back().Field("userAge"), "1");
  // A source without a number of its own is sent as plain text.
  EXPECT_EQ(tracker.requests.back().Field("refSource"), "A blog");
}

TEST_F(InitializationTest, ASilentServerCostsFiveSecondsAndIsAskedUntilItAccepts) {
  std::vector<KvxGm::InitializationStatus> statuses;
  KvxGm::StatusChanged.Add(this, [&](auto status) { statuses.push_back(status); });
  std::optional<KvxGm::InitializationStatus> statusWhenAccepted;
  // Records the status at the moment of the call, which shows later that the callback runs before
  // the status changes to Initialized.
  KvxGm::DoAfterInitialized({this, [&] { statusWhenAccepted = KvxGm::Status(); }});
  tracker.replies["/initialize"].reset();
  OpenGate();
  // The gate opens when the first attempt times out after 5 s, although no answer has come.
  EXPECT_NEAR(Clock::RealTime(), 5.1, 0.1);

  Run(25);
  tracker.replies["/initialize"] = FakeTracker::Welcome();
  Run(30);
  ASSERT_EQ(tracker.requests.size(), 3u);
  EXPECT_NEAR(tracker.requests[1].time, 15, 0.2);
  // The pause between attempts grows. The first fails at 5 s and is repeated 10 s later, at 15 s;
  // the second fails at 20 s and is repeated 15 s later, at 35 s.
  EXPECT_NEAR(tracker.requests[2].time, 35, 0.3);
  EXPECT_THAT(statuses, ElementsAre(Initializing, Failed, Initializing, RetryingToSolveConnectionProblems,
                                    Failed, Initializing, RetryingToSolveConnectionProblems, Initialized));
  EXPECT_EQ(statusWhenAccepted, RetryingToSolveConnectionProblems);
}

TEST_F(InitializationTest, TheGateOpensWhateverTheReply) {
  // A reply is accepted when its HTTP status is 200, its return code is zero, as a number or as
  // text, and its player id is a number other than zero. Optional parts of the wrong type, or the
  // largest 64-bit time, must not spoil it. The 100,000 open brackets check that deep nesting is
  // refused without exhausting the parser.
  const std::pair<HttpReply, bool> cases[] = {
      {{200, R"({"ServerReturnCode": "0", "playerId": 5})"}, true},
      {{200, R"({"ServerReturnCode": 0, "playerId": 5, "abTestId": 1, "gameSettings": 7, "settings": [],
                 "serverTime": "soon", "qualitySetting": {}})"},
       true},
      {{200, R"({"ServerReturnCode": 0, "playerId": 5, "serverTime": 9223372036854775807})"}, true},
      {{200, R"({"ServerReturnCode": 1, "playerId": 5})"}, false},
      {{200, R"({"ServerReturnCode": "fine", "playerId": 5})"}, false},
      {{200, R"({"playerId": 5})"}, false},
      {{200, R"({"ServerReturnCode": 0})"}, false},
      {{200, R"({"ServerReturnCode": 0, "playerId": 0})"}, false},
      {{200, R"({"ServerReturnCode": 0, "playerId": [5]})"}, false},
      {{503, R"({"ServerReturnCode": 0, "playerId": 5})"}, false},
      {{200, "<html>"}, false},
      {{200, ""}, false},
      {{200, std::string(100'000, '[')}, false},
  };
  for (const auto& [reply, isAccepted] : cases) {
    Relaunch();
    tracker.replies["/initialize"] = reply;
    OpenGate();
    EXPECT_EQ(KvxGm::Status(), isAccepted ? Initialized : Failed) << reply.text.substr(0, 80);
    // The second reply brings a test id without a group, and such an id is not taken over.
    EXPECT_EQ(KvxGm::Config()->AbTestId(), 0);
    // A settings value that is a list instead of an object must not be stored, or the next launch
    // would read it.
    EXPECT_FALSE(Settings::HasKey("settings"));
  }
}

TEST_F(InitializationTest, WithoutATrackerTheGateOpensOnStoredSettingsAndNothingIsSent) {
  Settings::SetString("settings", R"({"vipGameInterval": 4})");
  CreateHost();
  *KvxGm::ConfiguredAccount = {};
  // Without an account there is no answer to wait for, so the gate needs 0.2 s at most instead of
  // the five-second timeout.
  ASSERT_TRUE(RunUntil(&KvxGmControllerBase::IsInitialized, 0.2));
  EXPECT_EQ(KvxGm::RemoteSettings()->GetInt("vipGameInterval", 1), 4);

  // A level, half a minute and a quit are all occasions for a request, and none may go out.
  KvxGm::PlayerProgress()->StartProgress();
  Run(30);
  App().Quit();
  EXPECT_TRUE(tracker.requests.empty());
}

TEST_F(InitializationTest, OnlyAHigherMinimumVersionRequiresAnUpdate) {
  platform->device.info.applicationVersion = "1.4";
  // An equal version is enough, so only 1.5 asks a 1.4 client to update.
  for (const auto& [minimum, expected] : {std::pair{"1.4", 0}, {"1.5", 1}}) {
    Relaunch();
    int raised = 0;
    KvxGmControllerBase::UpdateRequired.Add(this, [&] { ++raised; });
    // Doubled braces stand for single ones in fmt, so the minimum is sent as a bare JSON number
    // such as 1.5.
    tracker.replies["/initialize"] =
        FakeTracker::Welcome(fmt::format(R"({{"minClientVersion": {}}})", minimum));
    OpenGate();
    Run(1);
    EXPECT_EQ(raised, expected) << minimum;
  }
}

TEST_F(InitializationTest, TheStoreIdThatAServerSendsCannotChangeTheAddress) {
  tracker.replies["/initialize"] = FakeTracker::Welcome(R"({"appStoreId": "1/../x?y"})");
  OpenGate();
  KvxGm::OpenStorePage();
  // Slashes and the question mark are escaped, so the whole id stays one path segment.
  EXPECT_THAT(platform->links.opened, ElementsAre(EndsWith("/app/id1%2F..%2Fx%3Fy")));
}

TEST_F(InitializationTest, APauseInTheFirstFrameIsNotPassedOn) {
  std::vector<bool> changes;
  KvxGmControllerBase::PauseStateChanged.Add(this, [&](bool paused) { changes.push_back(paused); });
  CreateHost();
  App().SetPaused(true);
  // Both changes come before any frame has run and must leave no trace in the list.
  App().SetPaused(false);
  Run(0.1);
  App().SetPaused(true);
  EXPECT_THAT(changes, ElementsAre(true));
}

}  // namespace
}  // namespace gc
