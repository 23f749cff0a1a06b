/*
 * Gives particles their first state and moves them on. Born mixes two sources: directions follow
 * an even sequence driven by the serial number, while speeds, sizes and the like are drawn from a
 * generator of its own. Fly then changes velocity, offset and age, and Size and Tint read their
 * curves at age / lifetime.
 */
#include "engine/particles/particle.h"

#include "engine/core/global.h"
#include "engine/core/random.h"

namespace gc {
namespace {

// Steps that spread any number of points evenly over a unit square. Draws would leave a small burst lopsided.
constexpr double kEvenStepAround = 0.7548776662;
constexpr double kEvenStepAcross = 0.5698402910;

constexpr float kSwayDegreesPerSecond = 240;

Global<RandomGenerator> draws;

float Draw(ParticleRange range) { return LerpUnclamped(range.x, range.y, draws->Value()); }

// The fractional part of serial * step. Around the circle, serials 1, 2 and 3 give about 0.755,
// 0.510 and 0.265. Computed as a double, so that large serials keep their fraction.
float EvenShare(int serial, double step) { return static_cast<float>(std::fmod(serial * step, 1)); }

Quat Bearing(int serial) { return AngleAxis(360 * EvenShare(serial, kEvenStepAround), kForward); }

/// A direction within `degrees` of +z.
Vec3 InCone(float degrees, int serial) {
  // Even steps in the cosine, not in the angle, cover the cap evenly instead of crowding its
  // middle. At 180 degrees it runs from 1 to -1, the whole sphere.
  const float along = Lerp(1, std::cos(Radians(degrees)), EvenShare(serial, kEvenStepAcross));
  return Bearing(serial) * Vec3(std::sqrt(1 - along * along), 0, along);
}

/// The place of birth and the way of flight, in the emitter's space.
Ray DrawLaunch(const ParticleSettings& settings, int serial) {
  const Quat aim = FromToRotation(kForward, settings.direction);
  const Vec3 outwards = aim * Bearing(serial) * kRight;

  switch (settings.shape) {
    case EmitterShape::Cone:
      // The square root spreads births evenly over the disc: a quarter of them fall within half
      // the radius.
      return {outwards * settings.radius * std::sqrt(draws->Value()), aim * InCone(settings.angle, serial)};
    case EmitterShape::Sphere: {
      const Vec3 way = aim * InCone(180, serial);
      // The cube root does the same for a ball, where an eighth falls within half the radius.
      return {way * settings.radius * std::cbrt(draws->Value()), way};
    }
    case EmitterShape::Ring: return {outwards * settings.radius, outwards};
    case EmitterShape::Box: {
      const Vec3 place{draws->Value(), draws->Value(), draws->Value()};
      return {(place - 0.5f) * settings.box, aim * InCone(settings.angle, serial)};
    }
  }
  return {};
}

Color Gradient(const std::vector<Color>& colors, float share) {
  if (colors.empty()) return kWhite;

  const std::size_t last = colors.size() - 1;
  const float place = Clamp01(share) * static_cast<float>(last);
  // With three colours and a share of 0.75 the place is 1.5, halfway between colours 1 and 2. At a
  // share of 1 the index is already the last, hence the min below.
  const auto index = static_cast<std::size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

}  // namespace

Particle Particle::Born(const ParticleSettings& settings, const Emitter& emitter, int serial) {
  const Ray launch = DrawLaunch(settings, serial);
  const int colorCount = static_cast<int>(settings.colors.size());
  // The origin stays where the emitter was at birth, so a particle does not follow it afterwards.
  // The offset is left unscaled, as Position applies the scale.
  return {
      .origin = emitter.position,
      .scale = emitter.scale,
      .offset = emitter.rotation * launch.origin,
      .velocity = emitter.rotation * launch.direction * Draw(settings.speed),
      .lifetime = Draw(settings.lifetime),
      .startSize = Draw(settings.size),
      .startRotation = Draw(settings.rotation),
      .spin = Draw(settings.spin),
      .tumble = Draw(settings.tumble),
      .phase = Draw({0, 360}),
      .startColor = colorCount > 0 ? settings.colors[draws->Range(0, colorCount)] : kWhite,
  };
}

void Particle::Fly(const ParticleSettings& settings, float seconds) {
  const Vec3 before = velocity;
  // The exponential makes drag independent of the frame rate: two steps of 0.05 seconds slow a
  // particle as much as one of 0.1.
  velocity = velocity * std::exp(-settings.drag * seconds) - kUp * (settings.gravity * seconds);
  // The mean of the old and new velocity, which is exact under gravity alone.
  offset += (before + velocity) * (seconds / 2);
  age += seconds;

  if (settings.sway != 0) {
    const float turn = Radians(phase + age * kSwayDegreesPerSecond);
    // Goes straight into the offset, so neither drag nor the trail, which read the velocity,
    // notice it. One horizontal circle takes 360 / 240 = 1.5 seconds.
    offset += Vec3(std::sin(turn), 0, std::cos(turn)) * (settings.sway * seconds);
  }
}

float Particle::Size(const ParticleSettings& settings) const {
  return startSize * scale * settings.sizeOverLife.Evaluate(age / lifetime);
}

Color Particle::Tint(const ParticleSettings& settings) const {
  Color color = startColor * Gradient(settings.colorOverLife, age / lifetime);
  color.a *= settings.alphaOverLife.Evaluate(age / lifetime);
  return color;
}

}  // namespace gc
