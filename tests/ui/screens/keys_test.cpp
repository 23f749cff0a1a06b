/*
 * Follows the key that floats in a bubble during a level until it lands in a slot, by a tap or at
 * the level's end. The fixture starts a level that has a key and counts two panel events, the
 * burst of the bubble and the collecting of the key. Between them lies the flight, which tests
 * interrupt, repeat or start with the slots already full.
 */
#include "engine/canvas/canvas_image.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "screen_test.h"
#include "ui/screens/panels/in_game_panel.h"

namespace gc {
namespace {

constexpr char kWithKeys[] = R"({"keyCollectionEnabled": true})";

class KeysTest : public ScreenTest {
 public:
  void StartWithKey() {
    // Settings must be open before the level is set, and saved before Start, so that the launched
    // game finds level 2, which has a key.
    Settings::Open();
    PlayerData::SetLevel(2);
    PlayerData::Save();
    Start(kWithKeys);
    InGamePanel::BubbleExploded.Add(this, [this] { ++explosions; });
    InGamePanel::KeyCollected.Add(this, [this] { ++collected; });
  }

  void ReopenPanel() {
    Nav::Panel()->Close();
    Nav::Panel()->Open(ContentTypes::InGamePanel);
  }

  int explosions = 0;
  int collected = 0;
};

TEST_F(KeysTest, TheBubbleDriftsOnScreenUntilATapFliesItsKeyToTheNextSlot) {
  StartWithKey();
  const SceneObject& key = Named("KeyButton");
  const Ref<Camera> keyCamera = Named("KeyCamera").Get<Camera>();
  EXPECT_TRUE(keyCamera->IsEnabled());
  // The top tenth holds level and money, the bottom sixth hint and banner.
  const Rect band{{100, Screen::Height() / 6 + 100}, {Screen::Width() - 100, Screen::Height() * 0.9f - 100}};
  // Watches the key's centre; the margins of 100 in the band leave room for the bubble around it.
  const auto isOutOfBand = [&] { return !band.Contains(key.Position()); };
  EXPECT_FALSE(RunUntil(isOutOfBand, 20));
  EXPECT_GT(Named("Slot1").Position().x, Screen::Width()) << "the strip has slid away";

  // With one key held the next slot is the second, and the count goes to 2.
  PlayerData::SetKeyCount(1);
  Press("KeyButton");
  ASSERT_TRUE(RunUntil([&] { return collected > 0; }, 3));
  EXPECT_THAT(key.Position(), IsNear(Named("Slot2").Position(), 5));
  EXPECT_EQ(PlayerData::KeyCount(), 2);
  EXPECT_FALSE(key.IsActive());
  EXPECT_FALSE(keyCamera->IsEnabled());

  LevelBehaviour::Finishing.Raise();
  Run(3);
  // The end of the level must not set off a key that has already been collected.
  EXPECT_EQ(explosions, 1);
}

TEST_F(KeysTest, AnUntappedKeyFliesAtTheEndToTheLastSlotWhenAllAreFull) {
  StartWithKey();
  // More than the three slots can show, so the target has to be held at the last one.
  PlayerData::SetKeyCount(7);
  LevelBehaviour::Finishing.Raise();
  ASSERT_TRUE(RunUntil([&] { return collected > 0; }, 3));
  EXPECT_THAT(Named("KeyButton").Position(), IsNear(Named("Slot3").Position(), 5));
}

TEST_F(KeysTest, ClosingDuringTheFlightCollectsOnceAndLeavesNoListenerBehind) {
  StartWithKey();
  LevelBehaviour::Finishing.Raise();
  // Closing midway has to finish the collecting at once, since no flight is left to do it later.
  ReopenPanel();
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(Shows("KeyButton")) << "this level's key has been collected";

  // A listener left by the first opening would react here and raise the counts.
  LevelBehaviour::Finishing.Raise();
  Run(3);
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(collected, 1);
}

TEST_F(KeysTest, TheStripKeepsItsPlaceThroughALevelWithoutAKey) {
  Start(kWithKeys);
  EXPECT_FALSE(Shows("KeyStrip"));
  PlayerData::SetLevel(2);
  ReopenPanel();
  // One step only: the strip has to stand in its place right after reopening, although it was
  // hidden when the game started.
  Tick();
  EXPECT_NEAR(Named("Strip").Position().x, Named("InGamePanel/MoneyCounter").Position().x, 30);
}

// A person taps where they saw the bubble a moment ago, and lifts the finger a moment later. Each round meets
// the bubble at another point of its drift.
TEST_F(KeysTest, APersonCatchesTheDriftingBubbleAtTheFirstOrSecondTry) {
  constexpr double kReaction = 0.25;
  constexpr double kTap = 0.12;
  // The bubble's image is switched off when it bursts, while the key object itself stays active
  // for the flight.
  const auto isCaught = [] { return !Named("KeyButton/Bubble").Get<CanvasImage>()->IsEnabled(); };
  for (int round = 0; round < 12; ++round) {
    StartWithKey();
    // Spreads the rounds over the drift, from 1 second in the first to 5.73 in the last.
    Run(1 + 0.43 * round);
    for (int tries = 0; tries < 2 && !isCaught(); ++tries) {
      // Copied before the reaction time passes, so the tap aims at where the bubble was and not
      // where it is.
      const Vec2 seen = Named("KeyButton").Position();
      Run(kReaction);
      finger.Hold(seen, kTap);
      Run(0.3);
    }
    EXPECT_TRUE(isCaught()) << "in round " << round;
    // Ends this game, so that the next round starts with a new bubble and an uncollected key.
    Relaunch();
  }
}

}  // namespace
}  // namespace gc
