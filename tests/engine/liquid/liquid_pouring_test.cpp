/*
 * Pours particle drops onto a jug and reads the level of its liquid.
 */
#include "engine/liquid/liquid_volume.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using LiquidPouringTest = EngineTest;

TEST_F(LiquidPouringTest, EachDropThatHitsRaisesTheLevelUntilItIsFull) {
  const SceneObject& jug = Spawn(R"(
LiquidPouring: {step: 0.1}
BoxCollider: {size: 1}
children: [{LiquidVolume: {model: {box: 1}, level: 0}}])");
  const Ref<LiquidVolume> water = jug.GetInChildren<LiquidVolume>();
  const auto pour = [&](float x, int drops) {
    Spawn(
        fmt::format("{{position: [{}, 1.5, 0], ParticleSystem: {{direction: [0, -1, 0], angle: 0, speed: 3, "
                    "rate: 0, bursts: [{{time: 0, count: {}}}], collidesWith: Everything}}}}",
                    x, drops));
    Run(1);
  };

  // At x = 3 the drops miss the collider, which reaches 0.5 from the origin.
  pour(3, 4);
  EXPECT_EQ(water->Level(), 0);
  pour(0, 4);
  EXPECT_NEAR(water->Level(), 0.4f, 1e-4f);
  // 0.4 + 20 * 0.1 would be 2.4, so the level is held at 1.
  pour(0, 20);
  EXPECT_EQ(water->Level(), 1);
}

}  // namespace
}  // namespace gc
