/*
 * Offers a premium tool, shown as a model written by the fixture, and answers by video or by
 * refusal; both ways end in the level.
 */
#include "screen_test.h"

namespace gc {
namespace {

class PremiumOfferTest : public ScreenTest {
 public:
  PremiumOfferTest() {
    WriteContent("3DUIModel/GoldenPan.yaml", R"(
      PremiumToolModelBehaviour: {displayPosition: Middle}
      children: [{name: Middle, position: [0, 0.4, 0]}])");
  }

  void Offer() {
    Nav::Panel()->ChangePanel(std::make_shared<PremiumToolOfferPanelParams>(PremiumToolID::GoldenPan));
    Run(0.5);
  }
  static bool Owns() { return PlayerData::OwnsPremiumTool(static_cast<int>(PremiumToolID::GoldenPan)); }
};

TEST_F(PremiumOfferTest, OnlyAWatchedVideoUnlocksTheToolAndEitherAnswerLeadsToTheLevel) {
  Start();
  // The refusal has to come first, because a tool once unlocked stays owned.
  for (const bool takes : {false, true}) {
    Offer();
    // The model is shifted so that its displayPosition child, 0.4 above its origin, lies at the
    // centre of the area.
    EXPECT_NEAR(Named("ModelArea/Middle").Position().y, Named("ModelArea").Position().y, 0.5f);
    Press("TakeButton");
    // A video closed early unlocks nothing and leaves the offer open for the press below.
    PlayVideo(false);
    EXPECT_FALSE(Owns());

    Press(takes ? "TakeButton" : "LoseItButton");
    if (takes) PlayVideo(true);
    Run(0.1);
    EXPECT_EQ(Owns(), takes);
    EXPECT_TRUE(Shows("InGamePanel"));
    EXPECT_EQ(Named("ModelArea").ChildCount(), 0);
  }
}

}  // namespace
}  // namespace gc
