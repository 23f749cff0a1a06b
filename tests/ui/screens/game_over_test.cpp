/*
 * Ends a level with a win or a loss and follows the pay from the game over panel to the money
 * counter. A win shows a gauge whose swinging arrow sets a multiplier, to be had for a video or
 * declined for the plain pay. The fixture sets the money, opens the panel and counts how often the
 * result is claimed; the timed waits then step through the coin flight.
 */
#include "screen_test.h"
#include "ui/screens/panels/multiply_element.h"

namespace gc {
namespace {

class GameOverTest : public ScreenTest {
 public:
  /// With 1000 in the till, of which a win has just brought 100.
  void EndLevel(bool success) {
    PlayerData::SetMoney(1000);
    const Action<> claimed(this, [this] { ++claims; });
    Nav::Panel()->ChangePanel(std::make_shared<GameOverPanelParams>(success, success ? 100 : 0, claimed));
    Run(0.1);
  }

  static std::string Counter() { return TextOf("GameOverPanel/MoneyCounter/Text"); }
  // Gives the angle a sign, so that 350 degrees reads as -10, which is the form that AreaAt takes.
  static float Arrow() { return DeltaAngle(0, Named("Multiplier/Arrow").LocalEulerAngles().z); }

  int claims = 0;
};

TEST(MultiplierTest, AnEdgeBelongsToTheLeftAreaAndAStrayAngleToTheNearest) {
  // The areas meet at 20, -10 and -30, and each of these belongs to the area with the larger
  // angles: 20 gives 2, 19.9 gives 3. Beyond 38 on either side the outermost area counts.
  const std::pair<float, int> cases[] = {{38.01f, 2}, {20, 2},  {19.9f, 3}, {0, 3},      {-10, 3},
                                         {-11, 4},    {-30, 4}, {-38, 5},   {-38.01f, 5}};
  for (const auto& [angle, multiplier] : cases) {
    EXPECT_EQ(MultiplyElement::AreaAt(angle).RewardAmount, multiplier) << angle;
  }
}

TEST_F(GameOverTest, DecliningFliesThePlainPayToTheCounterAndClaimsOnce) {
  Start();
  EndLevel(true);
  // The pay is already in the 1000, so the counter starts at 1000 - 100 and catches up as the
  // coins land.
  EXPECT_EQ(Counter(), "900");
  EXPECT_EQ(TextOf("EarnedMoney"), "100");
  EXPECT_FALSE(Shows("NoThanksButton"));

  Run(1.3);
  Press("NoThanksButton");
  Run(1.5);
  EXPECT_EQ(Counter(), "900") << "no coin has landed yet";
  Run(1.4);
  EXPECT_EQ(Counter(), "1.000");
  EXPECT_THAT(Named("GameOverPanel/Coin1").Position(),
              IsNear(Named("GameOverPanel/MoneyCounter/Icon").Position(), 1));
  // The claim waits until some time after the coins have landed, not for the press alone.
  EXPECT_EQ(claims, 0);
  Run(3);
  EXPECT_EQ(claims, 1);
  // The flight changes the display only; the money must not be paid a second time.
  EXPECT_EQ(PlayerData::Money(), 1000);

  Nav::Panel()->Close();
  EndLevel(true);
  Run(1.3);
  Press("NoThanksButton");
  Run(4);
  EXPECT_EQ(claims, 2) << "the gauge serves again";
}

TEST_F(GameOverTest, AWatchedVideoPaysWhereTheArrowStoppedAndIsSavedAtOnce) {
  Start();
  EndLevel(true);
  Run(0.5);
  finger.Press(PixelOf(Named("MultiplyButton")));
  ASSERT_TRUE(RunUntil([] { return Arrow() < -3; }));
  // Stops the arrow while the finger is still down, so that the angle read next is the one the
  // release pays for.
  Named("Multiplier").Get<MultiplyElement>()->Stop();
  const int multiplier = MultiplyElement::AreaAt(Arrow()).RewardAmount;
  finger.Release();
  Run(0.3);
  PlayVideo(true);

  Run(0.7);
  EXPECT_EQ(TextOf("EarnedMoney"), std::to_string(100 * multiplier));
  EXPECT_FALSE(Shows("NoThanksButton"));
  EXPECT_EQ(claims, 0);
  // Read back from disk before any claim. The multiplied pay replaces the plain 100 rather than
  // adding to it: with 3 it is 900 + 300 = 1200.
  EXPECT_EQ(MoneyAfterKill(), 900 + 100 * multiplier);
}

TEST_F(GameOverTest, WithoutAWatchedVideoTheGaugeSwingsOnAndCanBeDeclined) {
  Start();
  EndLevel(true);
  Run(1.5);
  const auto isSwinging = [this] {
    // The reference is taken anew on each call; one degree of movement within half a second counts
    // as swinging.
    const float before = Arrow();
    return RunUntil([&] { return std::abs(Arrow() - before) > 1; }, 0.5);
  };

  SetOnline(false);
  Press("MultiplyButton");
  EXPECT_TRUE(Shows("NoInternetOverlay"));
  EXPECT_TRUE(isSwinging());
  SetOnline(true);
  EXPECT_FALSE(Shows("NoInternetOverlay"));

  Press("MultiplyButton");
  // While a video is awaited, declining has no effect. Were it accepted, the gauge would not start
  // again after the failed video.
  Press("NoThanksButton");
  EXPECT_FALSE(isSwinging());
  PlayVideo(false);
  EXPECT_TRUE(isSwinging());

  Press("NoThanksButton");
  Run(4);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(PlayerData::Money(), 1000);
}

TEST_F(GameOverTest, ALossHasNoGaugeAndIsClaimedOnceHoweverOftenItIsPressed) {
  Start();
  EndLevel(false);
  Run(0.6);
  EXPECT_FALSE(Shows("Multiplier"));
  Press("RetryButton");
  // The second press arrives before the claim, which is delayed, and must not lead to another.
  Press("RetryButton");
  EXPECT_EQ(claims, 0);
  Run(1);
  EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace gc
