#include <algorithm>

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
    Play(13);
    const Vec2 lid = PixelOf(The("Knob"));
    finger.Tap(lid);
    finger.Tap(lid);
    ASSERT_TRUE(RunUntil([] { return bool(CurrentJob<SortContainerJobBehaviour>()); }));
    Run(2);
  }

  static SceneObject& The(std::string_view name) { return *Level()->Object().Find(name); }
  static auto Held() { return std::ssize(The("Pipe").GetAllInChildren<Bud>()); }
  static auto HalfTheBuds() { return std::ssize(Level()->Object().GetAllInChildren<Bud>()) / 2; }

  static std::vector<Ref<Bud>> Buds(ItemSelectionType type) {
    auto buds = Level()->Object().GetAllInChildren<Bud>();
    std::erase_if(buds, [type](const auto& bud) { return bud->Type != type; });
    return buds;
  }

  void Hover(Vec3 spot, double seconds = 0.4) {
    The("Pipe").SetPosition({spot.x, The("Pipe").Position().y, spot.z});
    Run(seconds);
  }
  /// Holds the pipe where its suction, which leans along the view, reaches down to each bud of a colour.
  void Collect(ItemSelectionType type) {
    const SceneObject& pipe = The("Pipe");
    for (const Ref<Bud>& bud : Buds(type)) {
      const Vec3 down = -The("Suction").Up();
      const Vec3 spot = bud->Object().Position();
      Hover(spot - down * ((spot.y - pipe.Position().y) / down.y));
    }
  }
};

TEST_F(SortWeedTest, ThePipeTakesNothingBeforeTheFirstPressAndThenOnlyTheChosenColour) {
  Collect(ItemSelectionType::First);
  EXPECT_EQ(Held(), 0);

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

  Hover(The("RedArea").Position());
  finger.Tap(button);
  Run(1);
  EXPECT_EQ(Held(), 0);

  Run(2);
  Collect(ItemSelectionType::First);
  EXPECT_EQ(Held(), HalfTheBuds());
}

}  // namespace
}  // namespace gc
