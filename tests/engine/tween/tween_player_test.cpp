/*
 * Lets a TweenPlayer swing an object and checks that switching it off restores the placed pose
 * exactly.
 */
#include "engine/tween/tween_player.h"

#include "support/engine_test.h"

namespace gc {
namespace {

using TweenPlayerTest = EngineTest;

TEST_F(TweenPlayerTest, SwingsAboutWhereItWasPlacedAndNeverDrifts) {
  SceneObject& arrow = Spawn("{scale: 2, TweenPlayer: {move: [0, 1, 0], scale: 1.5, seconds: 0.5}}");
  arrow.SetPosition({3, 0, 0});
  // Three legs of half a second, out, back and out, end at the far side, with scale 2 * 1.5 = 3.
  Run(1.5);
  EXPECT_THAT(arrow.Position(), IsNear(Vec3(3, 1, 0)));
  EXPECT_THAT(arrow.LocalScale(), IsNear(Vec3(3)));

  arrow.SetActive(false);
  Run(0.2);
  EXPECT_EQ(arrow.Position(), Vec3(3, 0, 0));
  arrow.SetActive(true);
  Run(0.5);
  EXPECT_THAT(arrow.Position(), IsNear(Vec3(3, 1, 0)));
}

}  // namespace
}  // namespace gc
