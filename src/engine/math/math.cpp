/*
 * Scalar, vector and rotation helpers that settle their degenerate input here rather than in
 * callers. Normalized gives an exact zero for a vector too short to trust, and AngleAxis and
 * LookRotation test for that zero. Angles are degrees at the interface and radians only around the
 * trigonometry.
 */
#include "engine/math/math.h"

#include <limits>

namespace gc {
namespace {

constexpr float kTiny = 1e-5f;

/// Some direction at right angles to `direction`.
Vec3 Perpendicular(Vec3 direction) {
  // Crossing with kUp would come out near zero for a direction close to vertical, so kForward
  // steps in there.
  return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// An angle as it reads back: in [0, 360), and 0 rather than 359.9999.
float ReadBack(double radians) {
  const float degrees = Degrees(static_cast<float>(radians));
  return std::abs(degrees) < 1e-3f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself: -1e-9 wrapped into 360 gives 360,
  // which must read as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 this is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // The clamp works in double because the largest int has no exact float, and rounding it up would
  // overflow the cast.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero keeps a negative step from dividing by a zero distance.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 v) { return Length(v) > kTiny ? v / Length(v) : Vec2(); }
Vec3 Normalized(Vec3 v) { return Length(v) > kTiny ? v / Length(v) : Vec3(); }

// Holds its precision near 0 and 180, where an arc cosine loses it, and needs no unit vectors.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.001 at 1000; the tiny floor serves values at or
  // next to zero.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}
bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < kTiny; }
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(Vec3 degrees) {
  const auto about = [](float angle, Vec3 axis) { return glm::angleAxis(Radians(angle), axis); };
  // The rightmost factor applies first: z, then x, then y.
  return about(degrees.y, kUp) * about(degrees.x, kRight) * about(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // m[2] is where the rotation takes the forward axis, and this is the length of its horizontal
  // part.
  const double level = std::hypot(m[2].x, m[2].z);
  const double x = std::atan2(-m[2].y, level);
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  if (level < 1e-4) return {ReadBack(x), ReadBack(std::atan2(-m[0].z, m[0].x)), 0};
  return {ReadBack(x), ReadBack(std::atan2(m[2].x, m[2].z)), ReadBack(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3()) return {};

  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  // `forward` runs along `up`, so no right-hand side can be derived and any roll will do.
  if (right == Vec3()) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  // For opposite directions the formula below yields a quaternion of about zero, which cannot be
  // normalised; half a turn about any perpendicular axis is right.
  if (Dot(from, to) < -1 + 1e-6f) return AngleAxis(180, Perpendicular(from));
  return glm::normalize(Quat(1 + Dot(from, to), Cross(from, to)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180 degrees.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With a step of zero or more, equal rotations return here, before the division by their angle.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns applies the scale before the rotation.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace gc
