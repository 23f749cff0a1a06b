/*
 * Presses buttons that pay for a watched video, and checks that each request ends in one result.
 * The fixture starts the game, adds such a button and records its results in order. Tests then
 * play the video early, late, partly or not at all by raising the ad events themselves.
 */
#include "screen_test.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "ui/screens/widgets/rewarded_button_behaviour.h"
#include "ui/screens/widgets/vip_screen_element.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedTest : public ScreenTest {
 public:
  void StartWithButton(std::string_view remoteSettings = "{}") {
    Start(remoteSettings);
    button = Spawn("{Button: , RewardedButtonBehaviour: {reason: Test}}").Get<RewardedButtonBehaviour>();
    button->AdResulted.Add(this, [this](bool watched) { results.push_back(watched); });
  }

  Ref<RewardedButtonBehaviour> button;
  std::vector<bool> results;
};

TEST_F(RewardedTest, AVideoThatEndsBeforeTheStartCheckHasOneResult) {
  StartWithButton();
  // The unfinished video has to come first: it gives the button back, while a reward leaves it
  // disabled.
  for (const bool toTheEnd : {false, true}) {
    button->StartRewarded();
    EXPECT_FALSE(button->IsInteractable());
    PlayVideo(toTheEnd);
    // Long enough for the start check to come due; it must find the request settled and add no
    // second result.
    Run(6);
    EXPECT_EQ(button->IsInteractable(), !toTheEnd);
  }
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(RewardedTest, AVideoThatDoesNotStartInTimeIsGivenUpUnlessTheGameHasPaused) {
  StartWithButton(R"({"rewardedStartTimeout": 2})");
  button->StartRewarded();
  Run(1.9);
  EXPECT_THAT(results, IsEmpty());
  Run(0.2);
  EXPECT_TRUE(button->IsInteractable());
  // The request was given up after 2 seconds, so this late reward is not counted.
  PlayVideo(true);
  EXPECT_THAT(results, ElementsAre(false));

  button->StartRewarded();
  // The pause stands for a video that has begun, so the request survives 3 seconds, past its limit
  // of 2.
  KvxGmControllerBase::PauseStateChanged.Raise(true);
  Run(3);
  PlayVideo(true);
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(RewardedTest, AWaitThatBringsNoVideoEndsInOneResultAndANoticeThatCanBeClosed) {
  StartWithButton();
  // Takes away the video that Start had loaded, so the request has to wait for one that never
  // comes.
  Video().Expired.Raise(kVideo);
  Run(2);
  button->StartRewarded();
  Run(1);
  EXPECT_TRUE(Shows("LoadingOverlay"));
  Run(5.5);
  EXPECT_THAT(results, ElementsAre(false));

  EXPECT_TRUE(Shows("AdsNotReadyOverlay"));
  Press("AdsNotReadyOverlay/OkButton");
  Run(0.5);
  // Closing the notice must also remove the dimming, which would otherwise stay over the game.
  EXPECT_FALSE(Shows("Dimming"));
}

TEST_F(RewardedTest, TheVipOfferAnswersOnlyForAWatchedVideoOrARefusal) {
  Start();
  const SceneObject& screen = Spawn(R"(
    Canvas: {order: 7}
    VipScreenElement: {reason: Vip, rewardedButton: Accept, closeButton: Refuse, rewardedScreen: .}
    children:
      - {name: Accept, Button: , CanvasRect: {size: 200}}
      - {name: Refuse, Button: , CanvasRect: {size: 200, at: [0, 300]}})");
  screen.Get<VipScreenElement>()->RewardedResult.Add(this,
                                                     [this](bool accepted) { results.push_back(accepted); });

  for (const bool toTheEnd : {false, true}) {
    finger.Tap(PixelOf(screen.Child(0)));
    PlayVideo(toTheEnd);
  }
  finger.Tap(PixelOf(screen.Child(1)));
  // Three answers leave two results: the unfinished video reports nothing and keeps the offer
  // open, the watched one gives true, and the refusal gives false.
  EXPECT_THAT(results, ElementsAre(true, false));
}

}  // namespace
}  // namespace gc
