#pragma once

#include <cstdint>
#include <random>

#include "engine/math/math.h"

namespace gc {

/// Draws that depend on nothing but the seed: not on the standard library, nor on the machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) : _engine(seed) {}

  /// In [0, 1], both included.
  float Value();
  /// In [min, max], both included.
  float Range(float min, float max);
  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  std::mt19937 _engine;
};

/// The game's generator. What is only for show draws from a `RandomGenerator` of its own, so that it cannot
/// change how a seed plays.
namespace Random {

RandomGenerator& Generator();
inline void Seed(std::uint32_t seed) { Generator() = RandomGenerator(seed); }

inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
inline Quat Rotation() { return Generator().Rotation(); }

}  // namespace Random
}  // namespace gc
