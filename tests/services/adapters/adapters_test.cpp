/*
 * Checks the adapters that pass game events on to social reporting, vibration and the review
 * prompt. The tests raise the game's own signals or call a controller, and then read what the fake
 * platform has recorded. Much of it is about what must not get through: events before activation,
 * incomplete ad data, pulses too close together, and prompts that the settings or a failed step
 * forbid.
 */
#include "engine/storage/settings.h"
#include "services/adapters/kvx_facebook_controller.h"
#include "services/adapters/kvx_rate_us_controller.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "services/ads/kvx_ad.h"
#include "services/ads/kvx_ad_controller.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialAdapter : public PlatformTest {
 public:
  std::vector<std::string> Events() const {
    std::vector<std::string> lines;
    for (const auto& [name, value, parameters] : platform->social.events) {
      // Flattens an event into one line, as in "name 5000 key=text", with the value left out when
      // there is none.
      std::string& line = lines.emplace_back(value ? fmt::format("{} {}", name, *value) : name);
      for (const auto& [key, text] : parameters) line += fmt::format(" {}={}", key, text);
    }
    return lines;
  }
};

TEST_F(SocialAdapter, EventsWaitInOrderForActivationAndOnlyTheFirstLaunchOpens) {
  KvxFacebookController::Initialize();
  KvxAdController::InterstitialStartAttempted.Raise();
  KvxAdController::AdStarted.Raise(AdFormat::Interstitial);
  // A failed start neither sends the waiting events nor loses them: the successful one below
  // delivers them in order.
  platform->social.Complete(false);
  EXPECT_THAT(Events(), IsEmpty());
  platform->social.Complete(true);
  EXPECT_THAT(Events(), ElementsAre("FB_FirstOpen", "FB_InterstitialAttempt", "FB_InterstitialShow"));

  // The first launch has to be on disk before the relaunch, or FB_FirstOpen would be sent again.
  Settings::Flush();
  Relaunch();
  platform->social.isInitialized = true;
  KvxFacebookController::Initialize();
  KvxFacebookController::ReportFirstLevelCompleted();
  EXPECT_THAT(Events(), ElementsAre("FB_FirstLevelCompleted"));
}

TEST_F(SocialAdapter, OnlyCompleteAdEventsAreReported) {
  KvxFacebookController::Initialize();
  platform->social.Complete(true);
  KvxAdController::AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::NoFill);
  KvxAdController::AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
  KvxAdController::RewardedVideoFinished.Raise("", AdUserResult::Watched);
  KvxAdController::RewardedVideoFinished.Raise("keys", AdUserResult::Aborted);
  for (const char* currency : {"", "EUR"}) {
    platform->ads.lastImpression = {
        .json = "{}", .adUnitFormat = "Fullscreen", .currency = currency, .publisherRevenue = 0.5};
    KvxAd::ImpressionTracked.Raise("unit", {.json = "{}"});
  }
  // The last impression is still the complete one in EUR, so nothing but the json keeps this event
  // out.
  KvxAd::ImpressionTracked.Raise("unit", {.json = "unreadable"});

  EXPECT_THAT(
      Events(),
      ElementsAre("FB_FirstOpen", "FB_BannerWatched", "RewardedVideoDetails Reason=keys Result=Aborted",
                  "fb_mobile_content_view 5000 fb_content_type=Interstitial fb_currency=EUR"));
}

using Vibration = PlatformTest;

TEST_F(Vibration, PulsesAreThrottledInRealTimeAndCanBeSwitchedOff) {
  using enum VibrationIntensity;
  SetFrameRate(20);
  // Game time stands still, so the later pulses can get through only if the throttle runs on real
  // time. The calls are one frame, 0.05 s, apart.
  Clock::SetTimeScale(0);
  for (const VibrationIntensity intensity : {Hard, Hard, Soft, Default, None, Normal}) {
    KvxVibrationController::Vibrate(intensity);
    Tick();
  }
  Settings::SetInt("korvaxVibrationEnabled", 2);
  // A second's pause, so that the silence afterwards comes from the setting and not from the
  // throttle.
  Run(1);
  KvxVibrationController::Vibrate(Hard);
  KvxVibrationController::Vibrate(Default);

  EXPECT_THAT(platform->haptics.feedback, ElementsAre(1, 0, 0));
  EXPECT_EQ(platform->haptics.vibrations, 1);
}

class RateUs : public TrackerTest {
 public:
  RateUs() { KvxRateUsController::Initialize(); }

  void Accept(int interval, bool enabled = true) {
    tracker.replies["/initialize"] = FakeTracker::Welcome(
        "{}", fmt::format(R"({{"rateUsEnabled": {}, "rateUsInterval": {}}})", enabled, interval));
    OpenGate();
  }

  /// Which of that many calls led to a prompt, counted from 1.
  std::vector<int> PromptsAmong(int calls) {
    std::vector<int> prompts;
    for (int call = 1; call <= calls; ++call) {
      KvxRateUsController::ShowRateUs();
      Run(0.3);
      // Reading the launches also sets them back to 0, so a prompt is put down to the call that
      // led to it.
      if (std::exchange(platform->review.launches, 0) > 0) prompts.push_back(call);
    }
    return prompts;
  }
};

TEST_F(RateUs, EveryCallCountsButOnlyAnAcceptedClientAsks) {
  EXPECT_THAT(PromptsAmong(4), IsEmpty());
  EXPECT_FALSE(KvxRateUsController::RateUsShown());
  Accept(3);
  // The four calls before acceptance count as well: with an interval of 3, prompts fall on calls 6
  // and 9 overall, which are 2 and 5 here.
  EXPECT_THAT(PromptsAmong(6), ElementsAre(2, 5));
  EXPECT_TRUE(KvxRateUsController::RateUsShown());
}

TEST_F(RateUs, NeverAsksWithAnIntervalOfZeroOrWhileSwitchedOff) {
  for (const auto& [interval, enabled] : {std::pair(0, true), {-1, false}}) {
    Relaunch();
    // The constructor's Initialize went with the launch before, so it has to be repeated after
    // each relaunch.
    KvxRateUsController::Initialize();
    Accept(interval, enabled);
    EXPECT_THAT(PromptsAmong(5), IsEmpty());
  }
}

TEST_F(RateUs, AFailedOrUnfinishedStepLeadsToNoPromptAndTheNextCallTriesAgain) {
  Accept(-1);
  platform->network.pingTime.reset();
  EXPECT_THAT(PromptsAmong(1), IsEmpty());
  platform->network.pingTime = 5;
  *platform->review.operation = {.isDone = false};
  EXPECT_THAT(PromptsAmong(2), IsEmpty());
  // The call without a ping made no request, and the second of the two calls did not start another
  // while the first was unfinished.
  EXPECT_EQ(platform->review.requests, 1);

  *platform->review.operation = {.isDone = true, .error = "StoreMissing"};
  EXPECT_THAT(PromptsAmong(1), IsEmpty());
  platform->review.operation->error.clear();
  // With an interval of -1 and no step failing, each call prompts.
  EXPECT_THAT(PromptsAmong(2), ElementsAre(1, 2));
}

}  // namespace
}  // namespace gc
