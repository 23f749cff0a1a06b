/*
 * Plays the surprise box popup through its screen and checks the money at once, on the counter and
 * after a kill. OpenBoxes registers the popup with a callback that counts in closes, and Pick
 * presses boxes by their one-based names. Time passes only where a test runs the clock, so each
 * Run decides which coins have landed by then.
 */
#include "game/input/input_controller.h"
#include "screen_test.h"
#include "services/tracker/kvx_gm_controller_base.h"

namespace gc {
namespace {

class SurpriseBoxTest : public ScreenTest {
 public:
  /// Box n holds 2 to the n - 1, so that the money tells which were paid. The last is opened by a video.
  void OpenBoxes() {
    std::vector<SurpriseBoxData> prizes;
    for (int i = 0; i < 9; ++i) prizes.emplace_back(1 << i, 1, i == 8);
    const Action<> closed(this, [this] { ++closes; });
    Nav::Popup()->Register(std::make_shared<SurpriseBoxPopupParams>(prizes, closed));
    Run(0.6);
  }

  void Pick(std::initializer_list<int> boxes) {
    for (const int box : boxes) Press(fmt::format("Box{}", box));
  }

  int closes = 0;
};

TEST_F(SurpriseBoxTest, ThreeKeysOpenThreeBoxesAndAVideoThreeMoreAndThenItCloses) {
  Start();
  const int pieces = Named("SurpriseBoxPopup").ChildCount();
  OpenBoxes();
  // The second press on box 1 must neither pay nor spend a key, and box 4 finds no key left.
  Pick({1, 1, 2, 3, 4});
  Run(3);
  EXPECT_EQ(PlayerData::Money(), 1 + 2 + 4);
  EXPECT_TRUE(Shows("Box4/Chest"));

  Press("MoreKeysButton");
  // This video earns no keys: box 4 stays shut, and its 8 is missing from the final sum.
  PlayVideo(false);
  Pick({4});
  Press("MoreKeysButton");
  PlayVideo(true);
  // The three new keys go to boxes 5, 6 and 7 and box 8 finds none, so the total is 7 + 16 + 32 +
  // 64 = 119.
  Pick({5, 6, 7, 8});
  Run(3);
  EXPECT_FALSE(Shows("MoreKeysButton"));
  EXPECT_EQ(closes, 0);
  Run(1.5);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Shows("SurpriseBoxPopup"));
  EXPECT_EQ(Named("SurpriseBoxPopup").ChildCount(), pieces) << "puffs and coins have gone";
  EXPECT_EQ(TextOf("InGamePanel/MoneyCounter/Text"), "119");
  EXPECT_EQ(MoneyAfterKill(), 1 + 2 + 4 + 16 + 32 + 64);
}

TEST_F(SurpriseBoxTest, LeavingEarlyStillPaysAndSavesTheCoinsInFlight) {
  Start();
  OpenBoxes();
  Pick({1, 2, 3});
  Run(1.3);
  Press("LeaveBoxesButton");
  // A second press must not report the closing twice.
  Press("LeaveBoxesButton");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(PlayerData::Money(), 0);
  Run(2);
  EXPECT_EQ(MoneyAfterKill(), 7);
}

TEST_F(SurpriseBoxTest, EachKeyIsSpentAsItOpensABoxSoThatAQuitCannotOpenTheBoxesAgain) {
  PlayerData::SetKeyCount(3);
  Start();
  ASSERT_TRUE(Shows("SurpriseBoxPopup"));
  Pick({1, 2});
  Run(3);
  EXPECT_EQ(PlayerData::KeyCount(), 1);
  // The prizes are not chosen by this test, so the sum is read here and only compared later.
  const int money = PlayerData::Money();
  EXPECT_GT(money, 0);

  App().Quit();
  EXPECT_EQ(MoneyAfterKill(), money);
  EXPECT_EQ(PlayerData::KeyCount(), 1);
}

TEST_F(SurpriseBoxTest, AVideoBoxCostsNoKey) {
  Start();
  OpenBoxes();
  Pick({9});
  PlayVideo(true);
  Pick({9, 1, 2, 3});
  Run(3);
  EXPECT_EQ(PlayerData::Money(), 256 + 7);
}

TEST_F(SurpriseBoxTest, TheUpdatePopupWaitsItsTurnAndThenHoldsTheGame) {
  Start();
  OpenBoxes();
  KvxGmControllerBase::UpdateRequired.Raise();
  Run(1);
  EXPECT_FALSE(Shows("UpdateRequiredPopup"));

  Nav::Popup()->Close();
  Run(1);
  // Turned on by hand, so that the last check shows it was turned off again afterwards.
  InputController::Instance()->ToggleInput(true);
  Press("UpdateRequiredPopup/OkButton");
  EXPECT_EQ(platform->links.opened.size(), 1u);
  EXPECT_TRUE(Shows("UpdateRequiredPopup"));
  EXPECT_FALSE(InputController::Instance()->IsEnabled());
}

}  // namespace
}  // namespace gc
