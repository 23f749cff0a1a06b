/*
 * Maps progress to a share of the way by choosing a curve. Only the gentle-start shapes are
 * written out; Out and InOut derive the others by mirroring them, while elastic and bounce have
 * formulas of their own. Eased settles both ends before any curve runs.
 */
#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace gc {
namespace {

constexpr float kBackOvershoot = 1.70158f;  ///< Goes a tenth of the way too far.
constexpr float kElasticPeriod = 0.3f;

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// Negative until t reaches 1.70158 / 2.70158, about 0.63.
float Back(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float Out(Shape in, float t) { return 1 - in(1 - t); }
// For Quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float OutElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod); }

/// A fall and three hops, each half as long as the one before.
float OutBounce(float t) {
  // The fall and hops last 1 + 1 + 0.5 + 0.25 = 2.75 units. Progress 0.8 is 2.2: 0.2 into the
  // second hop, giving 1 - 0.2 * 0.3 = 0.94.
  float time = t * 2.75f;
  if (time < 1) return Quad(time);
  time -= 1;
  float hop = 1;
  for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
  return 1 - time * (hop - time);
}

}  // namespace

float Eased(Ease ease, float progress) {
  // Written as a negation so that NaN also gives 0.
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;

  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InQuart: return Quart(progress);
    case Ease::OutQuart: return Out(Quart, progress);
    case Ease::InOutQuart: return InOut(Quart, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::InOutBack: return InOut(Back, progress);
    case Ease::OutElastic: return OutElastic(progress);
    case Ease::OutBounce: return OutBounce(progress);
  }
  return progress;
}

}  // namespace gc
