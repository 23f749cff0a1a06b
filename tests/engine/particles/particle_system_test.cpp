/*
 * Checks what particle systems emit, how their particles move and die, and when a system reports
 * that it has stopped. Systems are spawned from YAML fields, simulated time is run forward, and
 * the live particles are then counted or measured. Most expected values follow from rate, speed
 * and lifetime, so changing a field in a test means working its numbers out again.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/particles/particle_target.h"
#include "support/engine_test.h"

namespace gc {
namespace {

class Bucket : public Component, public ParticleTarget {
 public:
  void OnParticleHit(ParticleSystem& source, Vec3 point) override { onHit(source, point); }

  // Must be set before a particle can hit, because calling an empty std::function throws.
  std::function<void(ParticleSystem&, Vec3)> onHit;
};

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> Make(std::string_view fields) {
    // Doubled braces are fmt's escape for a literal one, so the fields end up inside a YAML map.
    return Spawn(fmt::format("ParticleSystem: {{{}}}", fields)).Get<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRateWithoutTheGamesDraws) {
  Random::Seed(3);
  for (const int framesPerSecond : {12, 60, 144}) {
    SetFrameRate(framesPerSecond);
    // Emission runs from 0.25 to 0.75 s and makes 41 * 0.5 = 20.5, so 20 whole particles.
    // Neighbours are 4.1 / 41 = 0.1 apart, oldest first, and the long lifetime keeps them all
    // alive for the count.
    const auto stream = Make("rate: 41, duration: 0.5, delay: 0.25, angle: 0, speed: 4.1, lifetime: 9");
    // Within one second the loop starts at 0, 0.4 and 0.8, giving three bursts of 5. The single
    // particle comes at 0.3 and 0.7, while its third turn at 1.1 is too late.
    const auto bursts =
        Make("loop: true, duration: 0.4, lifetime: 9, bursts: [{count: 5}, {time: 0.3, count: 1}]");
    const auto capped = Make("rate: 500, maxParticles: 7, lifetime: 9");
    Run(1);

    ASSERT_EQ(stream->Particles().size(), 20) << framesPerSecond;
    for (int i = 1; i < 20; ++i) {
      EXPECT_NEAR(stream->Particles()[i - 1].Position().y - stream->Particles()[i].Position().y, 0.1f, 1e-3f);
    }
    EXPECT_EQ(bursts->Particles().size(), 3 * 5 + 2) << framesPerSecond;
    EXPECT_EQ(capped->Particles().size(), 7);
  }
  // The game's generator was seeded once, before the loop, so its first draw still matches a fresh
  // generator's only if no system drew from it.
  EXPECT_EQ(Random::Value(), RandomGenerator(3).Value());
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheObjectGrowWithItAndFallDownTheWorld) {
  const std::string fields = "bursts: [{count: 1}], angle: 0, speed: 1, gravity: 2, lifetime: 5";
  const auto left = Make(fields);
  const auto carried = Make(fields + ", follow: true");
  for (const auto& system : {left, carried}) {
    system->Object().SetEulerAngles({0, 0, -90});
    system->Object().SetLocalScale(3);
  }
  // The burst has to leave before the objects move, or both systems would emit at z = 10 and the
  // follow setting would make no difference.
  Tick();
  for (const auto& system : {left, carried}) system->Object().SetPosition({0, 0, 10});
  Run(1);

  // Turned by -90 degrees, the object's up points along x, and its scale of 3 makes speed 1 cover
  // 3 in a second. Gravity is scaled too but keeps to the world's down: 3 * 2 / 2 = 3.
  EXPECT_THAT(left->Particles()[0].Position(), IsNear(Vec3(3, -3, 0)));
  EXPECT_THAT(carried->Particles()[0].Position(), IsNear(Vec3(3, -3, 10)));
  EXPECT_NEAR(left->WorldBounds().Size().x, 0.3f * std::sqrt(2.0f), 1e-3f);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenUnlessToldNotTo) {
  SceneObject& effect = Spawn(R"(
    ParticleSystem: {playOnEnable: false, loop: true, rate: 60, lifetime: 0.2}
    children: [{ParticleSystem: {loop: true, rate: 60, lifetime: 1}}]
  )");
  const auto parent = effect.Get<ParticleSystem>();
  const auto child = effect.Child(0).Get<ParticleSystem>();
  int stops = 0;
  parent->Stopped.Add(this, [&] { ++stops; });
  Run(0.5);
  EXPECT_FALSE(parent->IsAlive());

  parent->Play();
  Run(0.5);
  // Particles already in flight outlive the stop, and the child goes on emitting. Clear then
  // empties both systems without stopping the child.
  parent->Stop(ParticleSystem::Reach::SelfOnly);
  EXPECT_FALSE(parent->Particles().empty());
  parent->Clear();
  EXPECT_TRUE(parent->Particles().empty() && child->Particles().empty());
  Run(0.5);
  EXPECT_TRUE(parent->Particles().empty() && child->IsPlaying());

  parent->Stop();
  // The parent reports its stop only after the child's particles are gone as well. These live for
  // 1 s, so nothing is heard at 0.8 s, and by 1.8 s it has been heard exactly once.
  Run(0.8);
  EXPECT_EQ(stops, 0);
  Run(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, CanBePooledOrDestroyedWhenItStops) {
  const auto pooled = Make("duration: 0.1, bursts: [{count: 3}], lifetime: 0.3");
  pooled->Stopped.Add(this, [&] { pooled->Object().SetActive(false); });
  const auto single = Make("duration: 0.1, destroyWhenStopped: true");
  // The second pass shows that switching the object on again restarts the effect with a full
  // burst.
  for (int use = 0; use < 2; ++use) {
    pooled->Object().SetActive(true);
    Run(0.2);
    EXPECT_EQ(pooled->Particles().size(), 3);
    Run(0.2);
    EXPECT_FALSE(pooled->Object().IsActive());
  }
  EXPECT_FALSE(single);
}

TEST_F(ParticleSystemTest, FastParticlesDieOnAThinColliderWhoseTargetMayDestroyTheSystem) {
  Spawn("{position: [0, 1, 0], layer: Tool, BoxCollider: {}}");
  // The collider sits on a child and the target on its parent, so a hit has to be passed up the
  // hierarchy. The Tool box at y = 1 is in the way but outside the collision mask.
  auto& bucket = Spawn("children: [{position: [0, 3, 0], BoxCollider: {size: [1, 0.02, 1]}}]").Add<Bucket>();
  const std::string fields = "bursts: [{count: 5}], angle: 0, speed: 40, collidesWith: Default";

  std::vector<Vec3> points;
  bucket.onHit = [&](ParticleSystem&, Vec3 point) { points.push_back(point); };
  const auto spout = Make(fields);
  Run(0.2);
  // The underside of the plate is at 3 - 0.01 = 2.99. At 60 frames a second a particle moves 40 /
  // 60 = 0.67 a frame, far more than the plate's thickness.
  EXPECT_THAT(points, testing::AllOf(testing::SizeIs(5), testing::Each(IsNear(Vec3(0, 2.99f, 0), 0.005f))));
  EXPECT_TRUE(spout->Particles().empty());

  int hits = 0;
  bucket.onHit = [&](ParticleSystem& source, Vec3) {
    ++hits;
    source.Object().DestroyNow();
  };
  spout->Play();
  Run(0.2);
  // All five particles would hit, but the first hit destroys their system, so the other four must
  // not be reported.
  EXPECT_EQ(hits, 1);
}

TEST_F(ParticleSystemTest, RefusesSettingsThatCouldNotPlay) {
  for (const std::string field : {"duration", "lifetime", "size", "direction"}) {
    EXPECT_THAT([&] { Make(field + ": 0"); }, FailsWith(field));
  }
  EXPECT_THAT([&] { Make("bursts: [{time: 2, count: 1}]"); }, FailsWith("within the duration"));
}

}  // namespace
}  // namespace gc
