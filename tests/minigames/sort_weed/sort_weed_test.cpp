/*
 * Plays the box in which a pipe sucks up buds of a chosen colour and drops them over trays.
 * Pressing a colour's button chooses it, and pressing it again drops what the pipe holds. The
 * first two tests place the pipe directly, through Hover and Collect, to check what it takes and
 * lets go; the last leads it with the finger to check its reach on short and tall screens.
 */
#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "minigames/sort_weed/sort_container_job_behaviour.h"
#include "support/game_test.h"

namespace gc {
namespace {

using Bud = VacuumableItemBehaviour;

class SortWeedTest : public GameTest {
 protected:
  /// Opens the box, with a tap too many, and lets the buds settle.
  void SetUp() override {
    GameTest::SetUp();
    OpenTheBox();
  }

  void OpenTheBox() {
    Play(13);
    const Vec2 lid = PixelOf(The("Knob"));
    finger.Tap(lid);
    finger.Tap(lid);
    ASSERT_TRUE(RunUntil([] { return bool(CurrentJob<SortContainerJobBehaviour>()); }));
    Run(2);
    // With no buds at all, comparing Held with HalfTheBuds would pass as 0 against 0.
    ASSERT_GT(HalfTheBuds(), 0);
  }

  static SceneObject& The(std::string_view name) { return *Level()->Object().Find(name); }
  // A bud that has been sucked up becomes a child of the pipe, which is how it is counted here.
  static std::ptrdiff_t Held() { return std::ssize(The("Pipe").GetAllInChildren<Bud>()); }
  // Held buds are counted too, so the figure stays the same while buds move. It stands for one
  // colour because the box holds as many of each.
  static std::ptrdiff_t HalfTheBuds() { return std::ssize(Level()->Object().GetAllInChildren<Bud>()) / 2; }

  static std::vector<Ref<Bud>> Buds(ItemSelectionType type) {
    auto buds = Level()->Object().GetAllInChildren<Bud>();
    std::erase_if(buds, [type](const auto& bud) { return bud->Type != type; });
    return buds;
  }

  void Hover(Vec3 spot, double seconds = 0.4) {
    The("Pipe").SetPosition({spot.x, The("Pipe").Position().y, spot.z});
    Run(seconds);
  }
  void Collect(ItemSelectionType type) {
    // The list is taken once, but each position is read when its turn comes, so a bud that has
    // shifted meanwhile is still found.
    for (const Ref<Bud>& bud : Buds(type)) Hover(bud->Object().Position());
  }
};

TEST_F(SortWeedTest, ThePipeTakesNothingBeforeTheFirstPressAndThenOnlyTheChosenColour) {
  Collect(ItemSelectionType::First);
  EXPECT_EQ(Held(), 0);

  // The red button chooses Second, so the sweep over First must leave those buds idle.
  finger.Tap(PixelOf(The("RedButton")));
  Collect(ItemSelectionType::First);
  Collect(ItemSelectionType::Second);
  EXPECT_EQ(Held(), HalfTheBuds());
  for (const Ref<Bud>& bud : Buds(ItemSelectionType::First)) EXPECT_EQ(bud->state, Bud::State::Idle);
}

TEST_F(SortWeedTest, BudsDropOnlyOverATrayAndCanBeFetchedFromTheWrongOne) {
  const Vec2 button = PixelOf(The("GreenButton"));
  finger.Tap(button);
  Collect(ItemSelectionType::First);
  finger.Tap(button);
  Run(1);
  EXPECT_EQ(Held(), HalfTheBuds());

  // First belongs to the green button, so this is the wrong tray. The colour stays chosen after
  // the drop, and the buds can be sucked up again without another press.
  Hover(The("RedArea").Position());
  finger.Tap(button);
  Run(1);
  EXPECT_EQ(Held(), 0);

  Run(2);
  Collect(ItemSelectionType::First);
  EXPECT_EQ(Held(), HalfTheBuds());
}

// The pipe keeps to its own height while the finger moves over the screen, so under a slanting view it falls
// behind the finger. Seen from nearly above, it stays close enough to be led into the box's corners, in
// pixels.
TEST_F(SortWeedTest, ThePipeStaysUnderTheFingerIntoTheCornersOfTheBox) {
  for (const float height : {Screen::kMinHeight, Screen::kMaxHeight}) {
    Relaunch();
    // The size is set after the relaunch and before the level opens; the assertion below makes
    // sure that it lasted.
    Screen::FitTo({Screen::kWidth, height});
    OpenTheBox();
    ASSERT_EQ(Screen::Height(), height);
    SceneObject& pipe = The("Pipe");
    const SceneObject& box = The("Box");
    const Vec3 rest = pipe.Position();
    const auto pixelOf = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); };

    for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      auto buds = Level()->Object().GetAllInChildren<Bud>();
      const auto outward = [&](const Ref<Bud>& bud) {
        const Vec3 local = bud->Object().Position() - box.Position();
        return corner.x * local.x + corner.y * local.z;
      };
      const Ref<Bud> bud = *std::ranges::max_element(buds, {}, outward);
      // The bud may have been sucked up already on the way to an earlier corner.
      if (bud->state != Bud::State::Idle) continue;
      // Pressing the button of the colour already chosen would ask for a drop, so it is pressed
      // just for a change.
      if (bud->Type != CurrentJob<SortContainerJobBehaviour>()->Type)
        finger.Tap(PixelOf(The(bud->Type == ItemSelectionType::First ? "GreenButton" : "RedButton")));

      pipe.SetPosition(rest);  // Each from the front of the box.
      finger.Press(pixelOf(pipe.Position()));
      for (int step = 0; step < 40 && bud->state == Bud::State::Idle; ++step) {
        const Vec3 down = -The("Suction").Up();
        const Vec3 spot = bud->Object().Position();
        // Goes back from the bud along the suction's axis up to the pipe's height. With the bud at
        // height 0, the pipe at 1 and down = (0.6, -0.8), the factor is 1.25 and the pipe belongs
        // 0.75 to the side of the bud.
        const Vec3 above = spot - down * ((spot.y - pipe.Position().y) / down.y);
        // The finger moves by the pixels the pipe still has to go, not to the bud itself, so each
        // step corrects what the last one left over.
        finger.MoveTo(
            Pointer::Position() + pixelOf({above.x, pipe.Position().y, above.z}) - pixelOf(pipe.Position()),
            0.05);
      }
      const float behind = Distance(Pointer::Position(), pixelOf(pipe.Position()));
      EXPECT_NE(bud->state, Bud::State::Idle) << "on a screen " << height << " high";
      EXPECT_LT(behind, 100) << "on a screen " << height << " high";
      EXPECT_LT(Pointer::Position().y, 0.9f * height)
          << "under the counters, on a screen " << height << " high";
      finger.Release();
      Run(1);
    }
  }
}

}  // namespace
}  // namespace gc
