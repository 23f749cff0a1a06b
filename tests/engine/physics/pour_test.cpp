/*
 * Pours small rigid pieces out of a jar to check that they stay in it while carried, leave it when
 * tipped, and sleep and repeat as they should. Filling spawns the jar with its pieces and lets
 * them drop for a second, so it must come before tipping or reading their places. Places can be
 * read in the jar's own space, which makes them comparable while the jar moves.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::Each;
using testing::Truly;

class PourTest : public EngineTest {
 protected:
  /// Drops pieces of 2 cm into the jar, as its children or free, sixteen to a layer.
  void Fill(bool asChildren, int count = 100) {
    _jar = Template<>::Load("Samples/Pour").Instantiate()->Find("Jar");
    _pieces.clear();
    for (int i = 0; i < count; ++i) {
      // Four columns by four rows make a layer, at 0.026 spacing for pieces of 0.02. Piece 21
      // gives x = 1 - 1.5, y = 1 + 1, z = 1 - 1.5, times 0.026: (-0.013, 0.052, -0.013).
      const Vec3 place = Vec3(i % 4 - 1.5f, i / 16 + 1, i / 4 % 4 - 1.5f) * 0.026f;
      _pieces.push_back(Template<RigidBody>::Load("Samples/Piece")
                            .Instantiate({asChildren ? _jar : nullptr, _jar->Position() + place,
                                          Euler(Random::InsideUnitSphere() * 10.0f)}));
    }
    Run(1);
  }

  void Tip() {
    // Let go of first, or turning the jar would carry its children round with it instead of
    // pouring them.
    for (const Ref<RigidBody>& piece : _pieces) piece->Object().SetParent({});
    Tween::Rotate(_jar, Vec3(0, 0, 130), 2).SetEase(Ease::InOutSine);
    // One second more than the turn takes, so that the pieces can fall out.
    Run(3);
  }

  std::vector<Vec3> Places(Ref<SceneObject> space = {}) const {
    std::vector<Vec3> places;
    for (const Ref<RigidBody>& piece : _pieces) {
      const Vec3 position = piece->Object().Position();
      // Without a space the places are in world coordinates.
      places.push_back(space ? space->InverseTransformPoint(position) : position);
    }
    return places;
  }

  Ref<SceneObject> _jar;
  std::vector<Ref<RigidBody>> _pieces;
};

TEST_F(PourTest, PiecesAreCarriedTippedOutAndComeToRestWithNoneLost) {
  // Tested in the jar's space: within 0.08 of its axis, and between its origin and 0.2 above it.
  const auto isInJar = [](Vec3 p) { return Length(Vec2(p.x, p.z)) < 0.08f && p.y > 0 && p.y < 0.2f; };
  const auto isOnTable = [](Vec3 p) { return p.y > 0.005f && p.y < 0.1f; };

  for (const auto& [asChildren, frameRate] : {std::pair(true, 60), {false, 60}, {false, 120}, {false, 30}}) {
    SCOPED_TRACE(fmt::format("children: {}, {} frames a second", asChildren, frameRate));
    Relaunch();
    SetFrameRate(frameRate);
    Fill(asChildren);

    Tween::Move(_jar, _jar->Position() + Vec3(0.6f, 0.3f, 0.2f), 0.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, LoopType::Yoyo);
    // The trip out and back takes 2 * 0.7 = 1.4 s, so 1.6 s covers it. Pieces that are children
    // must be inside at every check, free ones when the jar is back.
    for (int i = 0; i < 16; ++i) {
      Run(0.1);
      if (asChildren) {
        ASSERT_THAT(Places(_jar), Each(Truly(isInJar)));
      }
    }
    ASSERT_THAT(Places(_jar), Each(Truly(isInJar)));

    Tip();
    EXPECT_TRUE(
        RunUntil([&] { return std::ranges::all_of(_pieces, [](auto& p) { return p->IsSleeping(); }); }, 4));
    EXPECT_THAT(Places(), Each(Truly(isOnTable)));
  }
}

TEST_F(PourTest, PiecesAtRestRideASlidingJarAsleepAndWakeWhenItTurns) {
  const auto asleep = [&] { return std::ranges::all_of(_pieces, [](auto& p) { return p->IsSleeping(); }); };
  Fill(true);
  ASSERT_TRUE(RunUntil(asleep, 3));
  const std::vector<Vec3> inJar = Places(_jar);

  Tween::Move(_jar, _jar->Position() + Vec3(0.5f, 0.2f, -0.3f), 1).SetEase(Ease::InOutSine);
  for (int i = 0; i < 10; ++i) {
    Run(0.1);
    // Checked throughout the move, since pieces that woke and fell asleep again would look the
    // same at the end.
    ASSERT_TRUE(asleep());
  }
  const std::vector<Vec3> afterwards = Places(_jar);
  for (std::size_t i = 0; i < inJar.size(); ++i) EXPECT_THAT(afterwards[i], IsNear(inJar[i], 1e-5f));

  // Turned a little, the pile slides.
  Tween::Rotate(_jar, Vec3(0, 0, 20), 0.5f);
  Run(0.1);
  EXPECT_FALSE(asleep());
}

// A hand carries the jar off and turns it, a slow frame's worth at a time. Its pieces were fixed in it until
// then, and are let loose once the first move has reached them.
TEST_F(PourTest, PiecesLetLooseAsTheirJarIsCarriedOffStayInIt) {
  const auto isInJar = [](Vec3 p) { return Length(Vec2(p.x, p.z)) < 0.08f && p.y > 0 && p.y < 0.2f; };
  for (const int frameRate : {20, 60, 144}) {
    SCOPED_TRACE(fmt::format("{} frames a second", frameRate));
    Relaunch();
    SetFrameRate(frameRate);
    // Three full layers of sixteen leave room below the rim for the tilt to come.
    Fill(true, 48);
    for (const Ref<RigidBody>& piece : _pieces) piece->SetKinematic(true);
    SceneObject& hand = Spawn("{}");
    hand.SetPosition(_jar->Position() + Vec3(0, 0.2f, 0));
    _jar->SetParent(hand);
    Run(0.2);

    // Linear easing has the jar at full speed from the first frame, with no gentle start for the
    // loosened pieces. The hand is 0.2 above the jar, so turning it swings the jar as well.
    Tween::Move(hand, hand.Position() + Vec3(0.3f, -0.3f, -1), 1).SetEase(Ease::Linear);
    Tween::Rotate(hand, Vec3(-60, 0, 0), 1).SetEase(Ease::Linear);
    // This frame applies the first move while the pieces are still kinematic. At 20 frames a
    // second it spans 0.05 s, or two and a half physics steps.
    Tick();
    for (const Ref<RigidBody>& piece : _pieces) piece->SetKinematic(false);
    for (int i = 0; i < 12; ++i) {
      Run(0.1);
      ASSERT_THAT(Places(_jar), Each(Truly(isInJar))) << "after " << i + 1 << " tenths of a second";
    }
  }
}

TEST_F(PourTest, TheSameSeedGivesTheSamePile) {
  Fill(false);
  Tip();
  const std::vector<Vec3> first = Places();

  Relaunch();
  Fill(false);
  Tip();
  // Compared exactly, with no tolerance: any difference in order or rounding between the runs
  // fails.
  EXPECT_EQ(Places(), first);
}

}  // namespace
}  // namespace gc
