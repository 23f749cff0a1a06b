/*
 * Exercises the ad controller against a recording mediation that loads nothing by itself: a test
 * raises the Loaded, FailedToLoad and Closed events a network would send, then reads the calls the
 * controller made. Create spawns the overlays and the controller, and Start goes on until the
 * launch's requests are out and discarded. Calls empties the recorded list, so a check sees only
 * what happened since it was last taken. Delays and cooldowns are measured on the simulated clock.
 */
#include "engine/storage/settings.h"
#include "services/ads/ad_ui_controller.h"
#include "services/ads/kvx_ad.h"
#include "services/ads/kvx_ad_controller.h"
#include "services/tracker/kvx_gm.h"
#include "support/fake_tracker.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBanner[] = "house-banner";
constexpr char kInterstitial[] = "house-interstitial";
constexpr char kRewarded[] = "house-rewarded";

constexpr char kOverlays[] = R"(
OverlayManager: {variations: {Default: {LoadingOverlay: Loading, AdsNotReadyOverlay: NotReady}}}
children: [{name: Loading, active: false, OverlayView: {}}, {name: NotReady, active: false, OverlayView: {}}]
)";

/// The test plays the mediation's part.
class Ads : public TrackerTest {
 public:
  void Create(std::string_view yaml = "template: Services/Publisher") {
    AdUiController::Initialize();
    KvxAdController::AdFinished.Add(this,
                                    [this](AdFormat, AdUserResult result) { results.push_back(result); });
    Spawn(kOverlays);
    ads = Spawn(yaml).Get<KvxAdController>();
  }

  /// Runs until each format has been requested once.
  void Start() {
    Create();
    // Requests go out a second apart, so 2.5 s leaves room for all three formats.
    Run(2.5);
    Mediation().Initialized.Raise(kBanner);
    // Throws the launch's requests away, so that a test's first check starts from an empty list.
    Calls();
  }

  RecordingAdMediation& Mediation() { return platform->ads; }
  AdEvents& Banner() { return Mediation().Events(AdKind::Banner); }
  AdEvents& Interstitial() { return Mediation().Events(AdKind::Interstitial); }
  AdEvents& Rewarded() { return Mediation().Events(AdKind::Rewarded); }
  std::vector<std::string> Calls() { return Mediation().TakeCalls(); }

  // Measures up to 60 s of waiting. The condition takes the calls it finds, so the caller learns
  // when a call came but not which one. A call already in the list ends the wait at once, so
  // leftovers must be taken first.
  double SecondsUntilNextCall() {
    const double start = Clock::RealTime();
    EXPECT_TRUE(RunUntil([this] { return !Calls().empty(); }, 60));
    return Clock::RealTime() - start;
  }

  static std::string Overlay() {
    const Ref<ContentBase> view = Nav::Overlay()->ActiveView();
    return view ? view->ContentType() : "";
  }

  Ref<KvxAdController> ads;
  std::vector<AdUserResult> results;
};

TEST_F(Ads, LoadsGoOutOneASecondAndOnlyWhileOnline) {
  platform->network.reachability = Reachability::NotReachable;
  Create();
  Run(3.5);
  EXPECT_FALSE(Mediation().config);

  platform->network.reachability = Reachability::ViaLocalAreaNetwork;
  // Looks at the list without taking it, so the interstitial request is still there for the check
  // below. That check then shows that 5.5 s offline added nothing.
  ASSERT_TRUE(RunUntil([this] { return !Mediation().calls.empty(); }));
  EXPECT_EQ(Mediation().config->adUnitId, kBanner);
  EXPECT_EQ(Mediation().config->networks.size(), 1U);
  EXPECT_EQ(Mediation().lastKeywords, "");

  platform->network.reachability = Reachability::NotReachable;
  Run(5.5);
  EXPECT_THAT(Calls(), ElementsAre("RequestInterstitial house-interstitial"));

  platform->network.reachability = Reachability::ViaLocalAreaNetwork;
  SecondsUntilNextCall();
  // A video counts as watchable once its request is out: no Loaded event has been raised here.
  EXPECT_TRUE(ads->IsRewardedVideoWatchable());
  EXPECT_NEAR(SecondsUntilNextCall(), 1, 0.05);
  EXPECT_TRUE(ads->IsBannerCaching());
}

TEST_F(Ads, OnlyVideosLoadWhenAdsAreSwitchedOffAndTheyCarryTheTestGroup) {
  Settings::SetInt("gmIsAdsActive", 0);
  OpenGate();
  // Set before the controller exists, so that its first request can already carry the group as
  // keywords.
  KvxGm::Config()->SetAbTest(12, 2);
  Create();
  Run(5);
  EXPECT_THAT(Calls(), ElementsAre("RequestRewardedVideo house-rewarded"));
  EXPECT_EQ(Mediation().lastKeywords, "AbTestId:12,AbTestGroup:2");
}

TEST_F(Ads, WithoutAdUnitsNothingStartsButAVideoStillGetsItsAnswer) {
  Create("{KvxAd: {}, KvxAdController: {}}");
  // Runs past the 120 s that hold back a first interstitial, so the cooldown plays no part in the
  // "AdFailed" below.
  Run(125);
  ads->StartBanner();
  ads->StartRewarded("coins");
  EXPECT_EQ(ads->StartInterstitial(), "AdFailed");
  EXPECT_FALSE(Mediation().config);
  EXPECT_THAT(Calls(), IsEmpty());
  // Only the video reports a result. The banner stays silent, and the interstitial answers through
  // its return value.
  EXPECT_THAT(results, ElementsAre(AdUserResult::NotAvailable));
  EXPECT_EQ(Overlay(), "");
}

TEST_F(Ads, FailedLoadsAreRetriedEachAtItsOwnPace) {
  Start();
  std::vector<AdNetworkResult> outcomes;
  KvxAdController::AdRequestResult.Add(this,
                                       [&](AdFormat, AdNetworkResult result) { outcomes.push_back(result); });

  Interstitial().FailedToLoad.Raise(kInterstitial, "Error: No ads found.");
  EXPECT_LT(SecondsUntilNextCall(), 1.1);
  Rewarded().FailedToLoad.Raise(kRewarded, "no ads found");
  // A failed video waits 5 s and then for the next load slot, up to a second later, which makes 5
  // to 6 s.
  EXPECT_NEAR(SecondsUntilNextCall(), 5.5, 0.6);
  // Both messages speak of missing ads, but only the exact wording of the first counts as NoFill.
  EXPECT_THAT(outcomes, ElementsAre(AdNetworkResult::NoFill, AdNetworkResult::Fail));

  const auto expectBannerRetryAfter = [this](int seconds) {
    // The half second is the middle of the wait for a load slot: a 10 s delay may end between 9.9
    // and 11.1 s.
    Banner().FailedToLoad.Raise(kBanner, "");
    EXPECT_NEAR(SecondsUntilNextCall(), seconds + 0.5, 0.6);
  };
  // The delay grows by 5 s with each failure in a row and stops growing at 30 s.
  for (const int seconds : {10, 15, 20, 25, 30, 30}) expectBannerRetryAfter(seconds);
  // A successful load sets the delay back to 10 s.
  Banner().Loaded.Raise(kBanner);
  // A loaded banner that nobody asked for causes a HideBanner call, which would otherwise end the
  // next measurement at once.
  Calls();
  expectBannerRetryAfter(10);

  Interstitial().FailedToLoad.Raise(kInterstitial, "");
  ads->DisableAllAds();
  ads->ToggleAds(false, false, false);
  // A failed interstitial is normally requested again within 1.1 s, so 5 s without a call shows
  // that the switches cancel retries too.
  Run(5);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Ads, ALoadedBannerIsHiddenUnlessItWasAskedFor) {
  Start();
  Banner().Loaded.Raise(kBanner);
  ads->StartBanner();
  EXPECT_TRUE(ads->IsBannerVisible() && Mediation().isRefreshing);

  platform->network.reachability = Reachability::NotReachable;
  Run(1.1);
  // Asking for the banner while offline must not show it: the last call stays the HideBanner
  // caused by the lost connection.
  ads->ToggleBannerVisibility(true);
  EXPECT_THAT(Calls(),
              ElementsAre("HideBanner house-banner", "ShowBanner house-banner", "HideBanner house-banner"));
}

TEST_F(Ads, InterstitialsWaitOutTheirCooldowns) {
  Start();
  Interstitial().Loaded.Raise(kInterstitial);
  // Start took 2.5 s, so this is 119.5 s after launch, just short of the 120 s first cooldown. One
  // more second passes it.
  Run(117);
  EXPECT_EQ(ads->StartInterstitial(), "OnCooldown");
  Run(1);
  EXPECT_EQ(ads->StartInterstitial(), "AdStarted");
  // The answer comes before the ad does: the mediation is called a moment later, within 0.05 s.
  EXPECT_THAT(Calls(), IsEmpty());
  Run(0.05);
  EXPECT_THAT(Calls(), ElementsAre("ShowInterstitial house-interstitial"));
  EXPECT_EQ(ads->StartInterstitial(), "AdFailed");

  Run(10);
  Interstitial().Closed.Raise(kInterstitial);
  // The cooldown counts from the close and not from the show, or only about 20 s would be left
  // after the 10 s on screen.
  EXPECT_NEAR(ads->RemainingInterstitialCooldown(), 30, 0.01);
  EXPECT_EQ(ads->ShownInterstitialCount(), 1);
  EXPECT_LT(SecondsUntilNextCall(), 1.1);
}

TEST_F(Ads, ALateRemoteValueMovesTheEndOfALaterRunsFirstCooldown) {
  Start();
  // Stores what the first run knows, so that the next launch no longer counts as a first session.
  Settings::Flush();
  Relaunch();
  Create();
  Run(10);
  // A later run's first cooldown is 30 s instead of 120 s, so 20 s are left after 10 s.
  EXPECT_NEAR(ads->RemainingInterstitialCooldown(), 20, 0.1);

  tracker.replies["/initialize"] = FakeTracker::Welcome(
      "{}", R"({"interstitialCooldown": 45, "postponeInterstitialsOnFirstSession": 500})");
  OpenGate();
  // The new length applies from the old starting point: 45 s less the 10 s already waited is 35 s.
  // The 500 s for a first session must not count here.
  EXPECT_NEAR(ads->RemainingInterstitialCooldown(), 35, 0.3);
  EXPECT_EQ(ads->CurrentInterstitialCooldown(), 45);
}

TEST_F(Ads, ARewardBelongsToItsOwnVideoWhateverComesBeforeTheResult) {
  Start();
  std::vector<std::string> reasons;
  KvxAdController::RewardedVideoFinished.Add(
      this, [&](const std::string& reason, auto) { reasons.push_back(reason); });
  const auto play = [this](const char* reason) {
    Rewarded().Loaded.Raise(kRewarded);
    ads->StartRewarded(reason);
  };

  play("reward after the close");
  Rewarded().Closed.Raise(kRewarded);
  Run(0.1);
  // The reward arrives 0.1 s after the close, so a close alone must not yet be judged as an
  // aborted video.
  Mediation().RewardReceived.Raise(kRewarded, "", 1);
  play("abandoned");
  // The first result is still held back although its reward is in. It is announced after the
  // second video was started, and must still carry the first one's reason.
  EXPECT_THAT(results, IsEmpty());
  // The second video is closed without a reward of its own, and the first one's must not be
  // credited to it.
  Run(1);
  Rewarded().Closed.Raise(kRewarded);
  Run(1);
  play("broken");
  Rewarded().FailedToPlay.Raise(kRewarded, "no codec");

  EXPECT_THAT(results, ElementsAre(AdUserResult::Watched, AdUserResult::Aborted, AdUserResult::Error));
  // A video that fails to play reports a result but does not raise RewardedVideoFinished, so
  // "broken" is absent.
  EXPECT_THAT(reasons, ElementsAre("reward after the close", "abandoned"));
}

TEST_F(Ads, AWaitEndsWithItsVideoOrItsOwnTimeOut) {
  Start();
  ads->StartRewarded("first");
  // A second tap during the wait must not queue another video: one show and one result follow from
  // both.
  ads->StartRewarded("first, tapped twice");
  Run(1);
  EXPECT_EQ(Overlay(), "LoadingOverlay");
  Rewarded().Loaded.Raise(kRewarded);
  EXPECT_THAT(Calls(), ElementsAre("ShowRewardedVideo house-rewarded"));
  Rewarded().Closed.Raise(kRewarded);
  Run(2);
  EXPECT_EQ(Overlay(), "");

  ads->StartRewarded("second");
  Rewarded().FailedToLoad.Raise(kRewarded, "");
  // The second wait lasts 5 s from its own start. The first began 3 s earlier, so a timer left
  // over from it would end this one after about 2 s.
  Run(4.9);
  EXPECT_EQ(Overlay(), "LoadingOverlay");
  Run(0.5);
  EXPECT_EQ(Overlay(), "AdsNotReadyOverlay");
  EXPECT_THAT(results, ElementsAre(AdUserResult::Aborted, AdUserResult::NotAvailable));
}

TEST_F(Ads, AFillWhileAnotherOverlayIsClosingLeavesNoLoadingOverlayBehind) {
  Start();
  Nav::Overlay()->Open("AdsNotReadyOverlay");
  ads->StartRewarded("coins");
  // One frame lets the change of overlays begin but not finish, so the fill arrives in the middle
  // of it.
  Tick();
  Rewarded().Loaded.Raise(kRewarded);
  Run(1);
  EXPECT_EQ(Overlay(), "");
}

TEST_F(Ads, ImpressionsOfAKnownNetworkReachTheSessionReport) {
  OpenGate();
  Start();
  int tracked = 0;
  KvxAd::ImpressionTracked.Add(this, [&](const std::string&, const AdImpression&) { ++tracked; });
  Mediation().Track(
      {.json = "{}", .networkName = "Net", .adUnitFormat = "Banner", .publisherRevenue = 0.0025});
  // An impression without a network name is still announced but stays out of the report. Blank or
  // absent JSON is not even announced.
  Mediation().Track({.json = "{}", .adUnitFormat = "Nameless"});
  Mediation().Track({.json = " ", .networkName = "Blank"});
  Mediation().Track({.networkName = "Absent"});
  EXPECT_EQ(tracked, 2);

  // The pause is what sends the session report. In it the revenue is multiplied by 10,000, so
  // 0.0025 becomes 25.
  App().SetPaused(true);
  EXPECT_EQ(tracker.RequestsTo("/updateSession").at(0).Field("impressionData"),
            R"({"impressionDataList":[{"n":"Net","g":"","f":"Banner","c":1,"r":25,"v":"5.15.0"}]})");
}

}  // namespace
}  // namespace gc
