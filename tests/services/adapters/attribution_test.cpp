/*
 * Checks how the adapter turns attribution records, ad signals and custom event names into calls
 * on the platform's attribution service and requests to the tracker. The fixture gives the fake
 * tracker a reply with three event tokens, Start launches the host and spawns the adapter, and
 * Attribute plays the platform by invoking the callback that the adapter handed over when it
 * started. A test that needs another server reply or another service has to set it before Start.
 */
#include <fstream>

#include "engine/storage/settings.h"
#include "foundations/kvx_log.h"
#include "platform/desktop/journal_services.h"
#include "services/adapters/kvx_gm_adjust_controller.h"
#include "services/ads/kvx_ad.h"
#include "services/ads/kvx_ad_controller.h"
#include "services/tracker/kvx_gm.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kAttributionPath[] = "/updatePlayerAdjustAttributes";

class AttributionAdapter : public TrackerTest {
 public:
  AttributionAdapter() { tracker.replies["/initialize"] = Welcome(); }

  static HttpReply Welcome() {
    return FakeTracker::Welcome(R"({"adjustFirstOpenEvent": "open", "adjustRewardedShowEvent": "video",
                                    "adjustGiftEvent": "gift"})");
  }

  void Start(std::string_view fields = "{appToken: hush}") {
    CreateHost();
    adapter = Spawn(fmt::format("KvxGMAdjustController: {}", fields)).Get<KvxGMAdjustController>();
    Run(0.5);
  }

  void Attribute(const std::optional<AttributionRecord>& record) {
    // The at call throws when nothing has started, so attributing before Start fails the test.
    platform->attribution.starts.at(0).attributionChanged(record);
    Run(0.5);
  }

  Ref<KvxGMAdjustController> adapter;
};

TEST_F(AttributionAdapter, FirstOpenAndRevenueWaitForTheAttribution) {
  Start();
  KvxAd::ImpressionTracked.Raise("unit", {.json = "early"});
  KvxAdController::AdStarted.Raise(AdFormat::RewardedVideo);
  KvxAdController::AdStarted.Raise(AdFormat::Interstitial);  // It has no token.
  EXPECT_THAT(platform->attribution.revenue, IsEmpty());

  Attribute(AttributionRecord{.adid = "id", .network = "Snapchat Installs", .campaign = "spring"});
  EXPECT_TRUE(adapter->IsDeeplinkSession());
  // The order matters: "open" comes last because the first-open event waits for the record.
  EXPECT_THAT(platform->attribution.events, ElementsAre("video", "open"));
  EXPECT_THAT(platform->attribution.revenue, ElementsAre("early"));
  // A known network is sent as a number, here 21 for "Snapchat Installs", while the campaign goes
  // out as it came.
  EXPECT_THAT(tracker.RequestsTo(kAttributionPath).at(0).OwnFields(),
              HasSubstr("refSource=21 refCampaign=spring"));
}

TEST_F(AttributionAdapter, SomeNetworksAndAMissingRecordCountAsOrganic) {
  Start();
  for (const char* network : {"Organic", "Editor", "Apple Search Ads"}) {
    Attribute(AttributionRecord{.adid = "id", .network = network, .campaign = "spring"});
    // Joining both texts checks them together: the campaign "spring" has to be dropped along with
    // the network.
    EXPECT_EQ(KvxGm::Config()->RefSource() + KvxGm::Config()->RefCampaign(), "") << network;
  }
  Attribute(std::nullopt);
  EXPECT_EQ(KvxGm::Config()->AdjustId(), "current-id");
  EXPECT_FALSE(adapter->IsDeeplinkSession());
  // Four callbacks, three with a record and one without, lead to a single request.
  EXPECT_EQ(tracker.RequestsTo(kAttributionPath).size(), 1U);
}

TEST_F(AttributionAdapter, ALaterLaunchKeepsTheIdAndReportsWhatTheFirstCouldNot) {
  tracker.replies["/initialize"].reset();
  Start();
  Attribute(AttributionRecord{.adid = "id", .network = "Posters", .campaign = "spring"});
  // The relaunch has to find the first run's record in storage, since the silent server never let
  // it be reported.
  Settings::Flush();

  Relaunch();
  tracker.replies["/initialize"] = Welcome();
  Start();
  // Nothing calls Attribute in this run, so the request can only be built from stored values.
  EXPECT_THAT(tracker.RequestsTo(kAttributionPath).at(0).OwnFields(),
              HasSubstr("adjustId=id refSource=Posters refCampaign=spring"));
  EXPECT_TRUE(adapter->IsDeeplinkCheckCompleted() && !adapter->IsDeeplinkSession());
  EXPECT_THAT(platform->attribution.events, IsEmpty());
}

TEST_F(AttributionAdapter, CustomTokensCannotReplaceTheServersAndAFailedSessionRestarts) {
  Start("{appToken: hush, customEventTokens: {Gift: mine, Harvest: harvest}}");
  for (const char* name : {"Gift", "Harvest", "Unknown"}) adapter->Report(name);
  // "Gift" keeps the server's token instead of "mine", "Harvest" uses its custom one, and
  // "Unknown" has neither and sends nothing.
  EXPECT_THAT(platform->attribution.events, ElementsAre("gift", "harvest"));
  EXPECT_THAT(Logged(LogChannel::Error), ElementsAre(HasSubstr("Gift is reserved")));

  // Calls a copy of the config, because the restart appends to the same list and could move the
  // callback while it runs.
  AttributionConfig(platform->attribution.starts.at(0)).sessionFailed();
  EXPECT_EQ(platform->attribution.starts.size(), 2U);
}

TEST_F(AttributionAdapter, NothingStartsWithoutAnAppToken) {
  Start("{}");
  EXPECT_THAT(platform->attribution.starts, IsEmpty());
}

TEST_F(AttributionAdapter, TheDesktopAnswersFromItsThreadAndTheAppTokenShowsNowhere) {
  Platform::Services services = platform->Services();
  services.attribution = std::make_shared<JournalAttribution>(Journal(DataFolder()), "desk");
  Platform::Install(services);
  *KvxLog::IsDebugModeOn = true;
  Start();
  const auto isChecked = [this] {
    // The answer comes from another thread, which needs real time and not just simulated frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return adapter->IsDeeplinkCheckCompleted();
  };
  ASSERT_TRUE(RunUntil(isChecked, 100));
  EXPECT_EQ(KvxGm::Config()->AdjustId(), "desk");

  std::ifstream file(DataFolder() / "journal.log");
  const std::string journal(std::istreambuf_iterator<char>(file), {});
  EXPECT_THAT(journal, HasSubstr("attribution event open"));
  EXPECT_THAT(journal, Not(HasSubstr("hush")));
  // Each also passes for a channel without entries, so only a logged token fails here.
  for (const LogChannel channel : {LogChannel::Info, LogChannel::Warning, LogChannel::Error}) {
    EXPECT_THAT(Logged(channel), Each(Not(HasSubstr("hush"))));
  }
}

}  // namespace
}  // namespace gc
