#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/match/tidy_around_job.h"
#include "support/game_test.h"

namespace gc {
namespace {

using State = SelectibleItemBehaviour::State;
using Kind = SelectibleItemType;

class MatchTest : public GameTest {
 protected:
  void Start() {
    Play(4);
    job = CurrentJob<TidyAroundJob>();
  }

  /// One of that kind that lies loose in the tray.
  Ref<SelectibleItemBehaviour> Loose(Kind kind) const {
    for (const auto& item : job->Object().GetAllInChildren<SelectibleItemBehaviour>()) {
      if (item->Type == kind && item->state == State::Idle && item != job->Sides.left) return item;
    }
    return nullptr;
  }

  Vec2 BoxPixel() const { return PixelOf(*job->MatchBox->Middle); }

  void Carry(const SelectibleItemBehaviour& item, Vec2 to) {
    finger.Drag(PixelOf(item.Object()), to, 0.8);
    Run(2);
  }

  Ref<TidyAroundJob> job;
};

TEST_F(MatchTest, AnOddItemIsThrownBackIntoTheTrayEvenIfItHasBeenInASlot) {
  Start();
  const auto odd = Loose(Kind::Ashtray1);
  Carry(*odd, BoxPixel());
  ASSERT_EQ(job->Sides.left, odd);

  // Taken out, it gives up its slot, but it is still a trigger until it is let go.
  finger.Press(PixelOf(odd->Object()));
  ASSERT_FALSE(job->Sides.left);
  const auto first = Loose(Kind::Jar);
  first->ToggleToLocked();
  finger.MoveTo(BoxPixel(), 0.5);
  finger.Release();
  Run(3);

  EXPECT_EQ(job->Sides.left, first);
  EXPECT_FALSE(job->Sides.right);
  EXPECT_EQ(odd->state, State::Idle);
  const Vec3 fromBox = odd->Object().Position() - job->MatchBox->Object().Position();
  const Vec3 throwing = job->MatchBox->Box->Forward();
  EXPECT_GT(fromBox.y, 0);
  EXPECT_GT(Dot(Vec3(fromBox.x, 0, fromBox.z), Normalized(Vec3(throwing.x, 0, throwing.z))), 1);
}

TEST_F(MatchTest, AnItemFlungOffTheTableComesBackToWhereItLayAndCanBePaired) {
  Start();
  const auto item = Loose(Kind::Pipe3);
  const Vec3 home = item->Object().Position();
  item->Object().SetPosition(home + Vec3(-3, 2, -6));  // Over the tray's near wall, and falling.
  Run(4);
  EXPECT_LT(Distance(item->Object().Position(), home), 0.6f);

  Carry(*item, BoxPixel());
  Carry(*Loose(Kind::Pipe3), BoxPixel());
  EXPECT_FALSE(item->Object().IsActive());
}

TEST_F(MatchTest, APairVanishesAndLeavesBothSlotsFree) {
  Start();
  const auto first = Loose(Kind::Jar);
  Carry(*first, BoxPixel());
  const auto second = Loose(Kind::Jar);
  Carry(*second, BoxPixel());

  EXPECT_FALSE(first->Object().IsActive());
  EXPECT_FALSE(second->Object().IsActive());
  EXPECT_FALSE(job->Sides.left);
  EXPECT_FALSE(job->Sides.right);
}

TEST_F(MatchTest, AnItemThatLeavesTheTableComesBackAndCanStillBePaired) {
  Start();
  const Vec3 table = job->Object().Parent()->Find("Table")->Position();
  const auto flung = Loose(Kind::Jar);
  const auto stranded = Loose(Kind::Pipe1);
  const Vec3 flungFrom = flung->Object().Position();
  const Vec3 strandedFrom = stranded->Object().Position();

  flung->Object().SetPosition(flungFrom + Vec3(100, 0, 0));                               // Over nothing.
  stranded->Object().SetPosition(Vec3(table.x + 2.75f, table.y + 9.5f, strandedFrom.z));  // On top of a wall.
  for (const auto& item : {flung, stranded}) item->Get<RigidBody>()->WakeUp();
  Run(5);
  ASSERT_LT(Distance(flung->Object().Position(), flungFrom), 1.5f);
  ASSERT_LT(Distance(stranded->Object().Position(), strandedFrom), 1.5f);

  Carry(*flung, BoxPixel());
  Carry(*Loose(Kind::Jar), BoxPixel());
  EXPECT_FALSE(flung->Object().IsActive());
}

TEST_F(MatchTest, AnItemThatLastLayHighStaysInItsSlot) {
  Start();
  const auto item = Loose(Kind::Jar);
  // At rest, as on top of another item, well above the slot it is then carried to.
  item->Object().SetPosition(item->Object().Position() + kUp * 2.9f);
  item->Get<RigidBody>()->Sleep();
  Run(0.1);
  Carry(*item, BoxPixel());
  ASSERT_EQ(job->Sides.left, item);

  const Vec3 slot = job->MatchBox->LeftMatchPoint->Position();
  Run(2);
  EXPECT_EQ(job->Sides.left, item);
  EXPECT_LT(
      Distance(Vec3(item->Object().Position().x, 0, item->Object().Position().z), Vec3(slot.x, 0, slot.z)),
      0.5f);
}

// Put down on the floor, an item that last lay high on a pile stays where it was put.
TEST_F(MatchTest, AnItemThatLastLayOnAPileStaysWhereItIsPutDown) {
  Start();
  const Vec3 table = job->Object().Parent()->Find("Table")->Position();
  const auto item = Loose(Kind::Pipe1);
  item->Object().SetPosition(table + Vec3(-1.8f, 2.5f, -3));  // At rest on top of others.
  item->Get<RigidBody>()->Sleep();
  Run(0.1);

  const Vec3 spot = table + Vec3(1.3f, 1.6f, -0.8f);  // Where it is held over the floor.
  Carry(*item, Vec2(Camera::Main()->WorldToScreenPoint(spot)));
  const Vec3 put = item->Object().Position();
  EXPECT_LT(Distance(Vec2(put.x, put.z), Vec2(spot.x, spot.z)), 0.6f);
}

// On the tallest screen the tray's near corners lie in the margin where a drag stops, and a finger can take
// what lies there only there.
TEST_F(MatchTest, AnItemInTheScreensMarginCanBeTakenFromThere) {
  Screen::FitTo({Screen::kWidth, Screen::kMaxHeight});
  Start();
  const Vec3 table = job->Object().Parent()->Find("Table")->Position();
  for (const float side : {-1.0f, 1.0f}) {
    const auto item = Loose(Kind::Ashtray2);
    // On its rim against the side wall, on top of another.
    item->Object().SetPosition(table + Vec3(side * 2.2f, 1.5f, -3.2f));
    item->Object().SetRotation(Euler(0, 0, 90));
    item->Get<RigidBody>()->Sleep();
    Run(0.1);
    const Vec2 pixel = PixelOf(item->Object());
    ASSERT_TRUE(pixel.x < 0.05f * Screen::kWidth || pixel.x > 0.95f * Screen::kWidth) << pixel.x;

    Carry(*item, BoxPixel());
    EXPECT_TRUE(item == job->Sides.left || !item->Object().IsActive()) << side;
  }
}

TEST_F(MatchTest, AnItemDraggedToTheEdgeIsDroppedWhileTheFingerIsStillDown) {
  Start();
  const auto item = Loose(Kind::Jar);
  finger.Press(PixelOf(item->Object()));
  ASSERT_EQ(item->state, State::Moving);

  finger.MoveTo({20, 1500}, 0.8);
  EXPECT_EQ(item->state, State::Idle);
  EXPECT_FALSE(item->Get<RigidBody>()->IsKinematic());
}

class MatchFrameRateTest : public MatchTest, public ::testing::WithParamInterface<double> {};

// Moves are polled less often than frames come at the game's own 120 a second: the item must still keep up.
TEST_P(MatchFrameRateTest, AnItemLetGoAsTheFingerReachesTheBoxGoesIntoASlot) {
  SetFrameRate(GetParam());
  Start();
  Ref<SelectibleItemBehaviour> pipe;  // The one that lies farther from the box.
  for (const auto& item : job->Object().GetAllInChildren<SelectibleItemBehaviour>()) {
    const auto fromBox = [this](const auto& it) {
      return Distance(it->Object().Position(), job->MatchBox->Box->Position());
    };
    if (item->Type == Kind::Pipe1 && (!pipe || fromBox(item) > fromBox(pipe))) pipe = item;
  }
  finger.Drag(PixelOf(pipe->Object()), BoxPixel(), 0.25);
  Run(1);
  EXPECT_EQ(job->Sides.left, pipe);
}

INSTANTIATE_TEST_SUITE_P(Rates, MatchFrameRateTest, ::testing::Values(30, 60, 120, 144));

}  // namespace
}  // namespace gc
