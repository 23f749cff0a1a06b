#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace gc {
namespace JXToolbox::Extensions {
namespace MathExtensions {

inline constexpr float kCentimetresPerInch = 2.54f;

/// 0 at `min` and 1 at `max`, not clamped.
constexpr float Normalize(float value, float min, float max) { return (value - min) / (max - min); }
/// `min` at 0 and `max` at 1, not clamped.
constexpr float Denormalize(float value, float min, float max) { return (max - min) * value + min; }

constexpr float InchesToCM(float value) { return value * kCentimetresPerInch; }
constexpr float CMToInches(float value) { return value / kCentimetresPerInch; }

inline Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where two lines meet; nothing when they are parallel or do not lie in one plane.
std::optional<Vec3> TryGetIntersectionPoint(Vec3 origin1, Vec3 direction1, Vec3 origin2, Vec3 direction2);

}  // namespace MathExtensions

namespace FloatExtensions {

/// True with that probability.
inline bool Dice(float probability) { return probability >= Random::Value(); }

}  // namespace FloatExtensions

namespace ColorExtensions {

constexpr Color Alpha(Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace ColorExtensions
}  // namespace JXToolbox::Extensions

namespace FloatExtensions = JXToolbox::Extensions::FloatExtensions;
namespace MathExtensions = JXToolbox::Extensions::MathExtensions;

}  // namespace gc
