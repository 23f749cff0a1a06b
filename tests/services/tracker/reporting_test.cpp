/*
 * Checks what the reporting service sends, by reading the forms that the fake tracker received.
 * Play is reported when the application pauses, together with the ads counted since the last
 * report. Attribution and push token are sent again after a failure, while a payment hands its
 * outcome to the caller.
 */
#include "foundations/kvx_log.h"
#include "services/tracker/kvx_gm.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ReportingTest : public TrackerTest {
 protected:
  static KvxGmReporting& Reporting() { return *KvxGm::Reporting(); }

  void PlayThenPause(double seconds) {
    Run(seconds);
    App().SetPaused(true);
    // The minute spent paused must not count: the next duration starts from the return to play.
    Run(60);
    App().SetPaused(false);
  }

  std::vector<std::string> FormsTo(std::string_view path) const {
    std::vector<std::string> forms;
    for (const FakeTracker::Request& request : tracker.RequestsTo(path)) forms.push_back(request.OwnFields());
    return forms;
  }

  void Pay(const std::string& receipt) {
    Reporting().Payment(false, receipt, true, 4.99, "EUR",
                        {this, [this](bool approved, const auto&) { outcomes.push_back(approved); }});
    Run(0.2);
  }

  std::vector<bool> outcomes;
};

// The 0.4 second stretch sends no form, so the rewarded video counted before it appears in the
// form of the 2 second stretch. The counts sent with the first form start again from 0.
TEST_F(ReportingTest, EachPauseReportsItsStretchOfPlayButOneTooShortKeepsItsCounts) {
  tracker.replies["/initialize"] = FakeTracker::Welcome(R"({"legacyMarketingEnabled": true})");
  OpenGate();
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Banner}) {
    Reporting().SaveAdWatched(format);
  }
  PlayThenPause(3);
  Reporting().SaveAdWatched(AdFormat::RewardedVideo);
  PlayThenPause(0.4);
  PlayThenPause(2);
  EXPECT_THAT(FormsTo("/updateSession"),
              ElementsAre("playerId=42 duration=3 rewardedWatched=0 interstitialWatched=1 bannerWatched=2",
                          "playerId=42 duration=2 rewardedWatched=1 interstitialWatched=0 bannerWatched=0"));
}

TEST_F(ReportingTest, ImpressionsMergeByNetworkAndFormat) {
  OpenGate();
  // Both House banners fall into one entry, which keeps "first" from the earlier one, counts 2 and
  // adds up 25 + 0.5 = 25.5. A bare format names no network, so it gets an entry of its own under
  // "NaN".
  Reporting().SaveAdWatched(ImpressionData{"House", "first", "Banner", 1, 25, "5.15.0"});
  Reporting().SaveAdWatched(AdFormat::Banner);
  Reporting().SaveAdWatched(ImpressionData{"House", "second", "Banner", 1, 0.5f, "5.15.0"});
  PlayThenPause(1);
  EXPECT_THAT(FormsTo("/updateSession"),
              ElementsAre(R"(playerId=42 duration=1 impressionData={"impressionDataList":[)"
                          R"({"n":"House","g":"first","f":"Banner","c":2,"r":25.5,"v":"5.15.0"},)"
                          R"({"n":"NaN","g":"","f":"Banner","c":1,"r":0,"v":""}]})"));
}

TEST_F(ReportingTest, TheAttributionAndThePushTokenAreSentUntilTakenAndThenNeverAgain) {
  OpenGate();
  tracker.replies["/updatePlayerAdjustAttributes"] = HttpReply{500};
  tracker.replies["/updatePlayerPushAttributes"] = HttpReply{200, R"({"ServerReturnCode": 2})"};
  KvxGm::Config()->SetRefSource("Organic");
  const auto send = [&] {
    Reporting().UpdatePlayerAttribution();
    Reporting().UpdatePushToken("token", "service");
  };
  send();
  Run(5);
  tracker.replies.clear();
  // The retry builds its form afresh, so it carries an adjustId that was set after the first
  // attempt failed.
  KvxGm::Config()->SetAdjustId("id");
  Run(30);
  send();
  Run(1);

  EXPECT_THAT(FormsTo("/updatePlayerAdjustAttributes"),
              ElementsAre("playerId=42 refSource=0", "playerId=42 adjustId=id refSource=0"));
  EXPECT_EQ(FormsTo("/updatePlayerPushAttributes"),
            std::vector<std::string>(2, "playerId=42 pushToken=token"));
}

TEST_F(ReportingTest, APaymentWaitsForAcceptanceAndReportsItsOutcomeOnce) {
  // The host has yet to run a frame, so the payment is made before the tracker accepts the game.
  CreateHost();
  tracker.replies["/payment"].reset();
  Pay("receipt");
  Run(60);
  EXPECT_TRUE(Reporting().IsPaymentInProgress());
  tracker.replies.erase("/payment");
  Run(0.1);
  EXPECT_FALSE(Reporting().IsPaymentInProgress());
  EXPECT_THAT(
      FormsTo("/payment"),
      ElementsAre("playerId=42 isSubscription=0 receipt=receipt price=4.99 currency=EUR userInitiated=1"));

  Pay("");
  tracker.replies["/payment"] = HttpReply{200, R"({"ServerReturnCode": 9})"};
  Pay("refused");
  tracker.replies["/payment"] = HttpReply{500, R"({"ServerReturnCode": 0})"};
  Pay("failed");
  EXPECT_THAT(outcomes, ElementsAre(true, false, false, false));
}

TEST_F(ReportingTest, NoSecretIsLoggedOrStoredEvenWhenTheServerQuotesIt) {
  *KvxLog::IsDebugModeOn = true;
  // The missing closing brace makes this invalid JSON, and the text quotes the key both plain and
  // percent-encoded, so a log line that repeats it could leak either spelling.
  tracker.replies["/initialize"] = HttpReply{200, "{\"bad key\": \"the secret key, the%20secret%20key\""};
  OpenGate();
  tracker.replies["/initialize"] = FakeTracker::Welcome();
  tracker.replies["/payment"] = HttpReply{400, "bad form: receipt=my%2Breceipt"};
  tracker.replies["/updatePlayerPushAttributes"] = HttpReply{200, R"({"ServerReturnCode": "my-token"})"};
  Pay("my+receipt");
  Reporting().UpdatePushToken("my-token", "");
  // Leaves time for a second initialization with the new reply, after which the payment and the
  // token can go out.
  Run(12);
  App().Quit();

  const auto isClean = Not(AnyOf(HasSubstr("secret key"), HasSubstr("secret%20key"), HasSubstr("my-token"),
                                 HasSubstr("my+receipt"), HasSubstr("my%2Breceipt")));
  // Shows that the server's text was logged with the receipt masked. Without this, the checks
  // below would also pass on empty logs.
  EXPECT_THAT(Logged(LogChannel::Error), Contains(HasSubstr("receipt=(hidden)")));
  for (const LogChannel channel : {LogChannel::Info, LogChannel::Warning, LogChannel::Error}) {
    EXPECT_THAT(Logged(channel), Each(isClean));
  }
  EXPECT_THAT(Content::ReadText(DataFolder() / "settings.json"), isClean);
}

}  // namespace
}  // namespace gc
