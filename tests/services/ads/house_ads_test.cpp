/*
 * Runs the ad controller on the desktop's own ads instead of a recording: calls go in through the
 * controller, and the effects are read from the scene, the game's pointer, the clock and the
 * reported results. The constructor installs the house ads before it spawns the controller, so the
 * controller starts out on them.
 */
#include "platform/desktop/house_ads.h"

#include "engine/canvas/canvas_pointer.h"
#include "services/adapters/kvx_facebook_controller.h"
#include "services/ads/kvx_ad_controller.h"
#include "support/finger.h"
#include "support/recording_platform.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The whole way, from the game's call to the player's finger.
class HouseAdsInTheGame : public PlatformTest {
 public:
  HouseAdsInTheGame() {
    Platform::Services services = platform->Services();
    services.adMediation = std::make_shared<HouseAds>();
    Platform::Install(services);

    ads = Spawn("template: Services/Publisher").Get<KvxAdController>();
    KvxAdController::AdFinished.Add(this,
                                    [this](AdFormat, AdUserResult result) { results.push_back(result); });
  }

  static bool Shows(std::string_view name) {
    const Ref<SceneObject> object = Scene::FindObject(name);
    return object && object->IsActive();
  }

  void TapClose() { finger.Tap(CanvasPointer::PixelOf(*Scene::FindObject("CloseAd"))); }

  // Tells whether a press reaches the game or is taken by an ad. The state is read before the
  // release, which also leaves the finger free for the next press.
  bool GameSeesAPressAt(Vec2 pixel) {
    finger.Press(pixel);
    const bool isSeen = Pointer::IsDown();
    finger.Release();
    return isSeen;
  }

  Finger finger{*this};
  Ref<KvxAdController> ads;
  std::vector<AdUserResult> results;
};

TEST_F(HouseAdsInTheGame, ABannerAskedForAtLaunchShowsOnceLoadedAndTakesOnlyItsOwnPresses) {
  ads->StartBanner();
  Run(3);
  EXPECT_TRUE(Shows("HouseBanner"));
  EXPECT_FALSE(GameSeesAPressAt({540, 60}));
  EXPECT_TRUE(GameSeesAPressAt({540, 200}));

  ads->ToggleBannerVisibility(false);
  EXPECT_FALSE(Shows("HouseBanner"));
  // The pixel that the banner took a moment ago belongs to the game again once it is hidden.
  EXPECT_TRUE(GameSeesAPressAt({540, 60}));
}

TEST_F(HouseAdsInTheGame, AVideoRewardsOnlyWhoWatchesItToTheEnd) {
  KvxFacebookController::Initialize();
  platform->social.Complete(true);
  Run(3);
  ads->StartRewarded("coins");
  Run(1);
  App().SetPaused(true);
  // Paused time does not count as watching: the video has run for about 4 s when it is closed, so
  // it ends as Aborted.
  Run(60);
  App().SetPaused(false);
  Run(3);
  TapClose();
  Run(2);

  ads->StartRewarded("coins");
  // Watched without a break, the video ends and closes by itself within 6.5 s.
  Run(6.5);
  EXPECT_THAT(results, ElementsAre(AdUserResult::Aborted, AdUserResult::Watched));
  EXPECT_FALSE(Shows("HouseVideo"));

  const auto impressions =
      std::ranges::count(platform->social.events, "fb_mobile_content_view", &SocialEvent::name);
  // An abandoned video counts as an impression too.
  EXPECT_EQ(impressions, 2);
}

TEST_F(HouseAdsInTheGame, AnInterstitialHoldsTheGameUntilItIsClosedAndAVideoWaitsItsTurn) {
  // Passes the 120 s cooldown before a first interstitial.
  Run(121);
  EXPECT_EQ(ads->StartInterstitial(), "AdStarted");
  Run(0.1);
  const double gameTime = Clock::Time();
  ads->StartRewarded("coins");
  Run(10);
  EXPECT_FALSE(GameSeesAPressAt({540, 1000}));
  EXPECT_FALSE(Shows("HouseVideo"));
  // Game time stands still for the whole 10 s that the interstitial is open.
  EXPECT_EQ(Clock::Time(), gameTime);
  EXPECT_THAT(results, IsEmpty());

  TapClose();
  Run(7);
  // The waiting video starts by itself after the close, and each of the two ads reports its own
  // result.
  EXPECT_THAT(results, ElementsAre(AdUserResult::Watched, AdUserResult::Watched));
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(GameSeesAPressAt({540, 1000}));
  EXPECT_TRUE(ads->IsInterstitialReady());
}

}  // namespace
}  // namespace gc
