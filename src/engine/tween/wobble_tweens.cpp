// Punches and shakes.

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace gc {
namespace {

Global<RandomGenerator> shakeDraws;

/// Swings an object's scale or local rotation through a list of offsets, from rest and back to rest.
class Wobble final : public TweenMotion {
 public:
  enum class Of { Scale, Rotation };

  Wobble(Transform& object, Of property, std::vector<Vec3> peaks)
      : _object(object), _property(property), _peaks(std::move(peaks)) {}

  void Begin() override {
    _scale = _object.LocalScale();
    _rotation = _object.LocalRotation();
  }

  void Show(float share) override {
    // There is one swing more than there are peaks. With 3 peaks, share 0.375 gives place 1.5:
    // swing 1, half way from peak 0 to peak 1. The clamp keeps an overshooting ease at rest.
    const float place = Clamp01(share) * static_cast<float>(_peaks.size() + 1);
    const int swing = static_cast<int>(place);
    // Slows down at each peak, so the change of direction has no jerk.
    const Vec3 offset = Lerp(Peak(swing - 1), Peak(swing), SmoothStep(place - swing));
    if (_property == Of::Scale) {
      _object.SetLocalScale(_scale + offset);
    } else {
      _object.SetLocalRotation(_rotation * Euler(offset));
    }
  }

 private:
  // Show asks for indices before the first peak and past the last. They count as rest, so the
  // offset is exactly zero at both ends.
  Vec3 Peak(int index) const { return index >= 0 && index < std::ssize(_peaks) ? _peaks[index] : Vec3(); }

  Transform& _object;
  Of _property;
  std::vector<Vec3> _peaks;
  Vec3 _scale;
  Quat _rotation;
};

/// The last swing goes back to rest, so there is one peak fewer than there are swings.
int PeakCount(int vibrato, float seconds) { return std::max(RoundToInt(vibrato * seconds) - 1, 1); }

// With 4 peaks this gives 1, 0.75, 0.5 and 0.25, so even the last one still shows.
float Fading(int peak, int count) { return 1 - static_cast<float>(peak) / count; }

std::vector<Vec3> PunchPeaks(Vec3 punch, float seconds, PunchOptions options) {
  std::vector<Vec3> peaks;
  for (int i = 0, count = PeakCount(options.vibrato, seconds); i < count; ++i) {
    // Even peaks go with the punch, odd ones against it. A punch of 1 with 4 peaks and an
    // elasticity of 0.5 gives 1, -0.375, 0.5 and -0.125.
    peaks.push_back(punch * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(options.elasticity)));
  }
  return peaks;
}

std::vector<Vec3> ShakePeaks(Vec3 strength, float seconds, ShakeOptions options) {
  std::vector<Vec3> peaks;
  Vec3 direction = shakeDraws->OnUnitSphere();
  for (int i = 0, count = PeakCount(options.vibrato, seconds); i < count; ++i) {
    // Multiplied axis by axis, so an axis with strength 0 stays still.
    peaks.push_back(strength * direction * (options.fadeOut ? Fading(i, count) : 1));
    const float miss = shakeDraws->Range(0.0f, options.randomness);
    // Turns the opposite direction about a random axis. A miss of 0 swings back along the same
    // line, and otherwise the angle off it is at most `miss`.
    direction = AngleAxis(miss, shakeDraws->OnUnitSphere()) * -direction;
  }
  return peaks;
}

// The peaks are fixed before the tween starts, so every loop repeats the same swings.
Tween StartWobble(TweenTarget target, Wobble::Of property, std::vector<Vec3> peaks, float seconds) {
  auto wobble = std::make_unique<Wobble>(target.Object(), property, std::move(peaks));
  // The swings are smoothed one by one. An ease over the whole would crowd them together in time.
  return Tween::Start(target, std::move(wobble), seconds).SetEase(Ease::Linear);
}

}  // namespace

Tween Tween::PunchScale(TweenTarget target, Vec3 punch, float seconds, PunchOptions options) {
  return StartWobble(target, Wobble::Of::Scale, PunchPeaks(punch, seconds, options), seconds);
}

Tween Tween::ShakeScale(TweenTarget target, Vec3 strength, float seconds, ShakeOptions options) {
  return StartWobble(target, Wobble::Of::Scale, ShakePeaks(strength, seconds, options), seconds);
}

Tween Tween::ShakeRotation(TweenTarget target, Vec3 degrees, float seconds, ShakeOptions options) {
  return StartWobble(target, Wobble::Of::Rotation, ShakePeaks(degrees, seconds, options), seconds);
}

}  // namespace gc
