/*
 * Moves an object along straight or curved stretches at an even pace. Begin samples the path and
 * adds up the distances; Show then turns a share of the length into a place between two samples.
 * Begin must therefore run before Show or Span.
 */
#include "engine/tween/tween.h"

namespace gc {
namespace {

class PathMotion final : public TweenMotion {
 public:
  PathMotion(Transform& object, std::vector<Vec3> waypoints, PathOptions options)
      : _object(object), _points(std::move(waypoints)), _options(options) {}

  void Begin() override {
    // Taken now rather than at construction, so the path starts wherever the object is when the
    // motion begins.
    _points.insert(_points.begin(), _object.Position());
    const auto repeats = std::ranges::unique(_points, [](Vec3 a, Vec3 b) { return Approximately(a, b); });
    _points.erase(repeats.begin(), repeats.end());

    // A straight stretch needs only its ends. At least one sample keeps AtSample from dividing by
    // zero.
    _samplesPerStretch = _options.type == PathType::Linear ? 1 : std::max(_options.resolution, 1);
    _distances = {0};
    for (int sample = 0; sample < LastPoint() * _samplesPerStretch; ++sample) {
      _distances.push_back(_distances.back() + Distance(AtSample(sample), AtSample(sample + 1)));
    }
  }

  void Show(float share) override {
    _object.SetPosition(AtShare(share));
    if (!_options.lookAhead) return;

    // Near the end there is nothing ahead, so it keeps the heading of the last piece.
    const float from = std::min(share, 1 - *_options.lookAhead);
    const Vec3 heading = AtShare(from + *_options.lookAhead) - AtShare(from);
    if (!Approximately(heading, Vec3())) _object.SetRotation(LookRotation(heading));
  }

  float Span() const override { return _distances.back(); }

 private:
  int LastPoint() const { return static_cast<int>(_points.size()) - 1; }
  Vec3 Point(int index) const { return _points[std::clamp(index, 0, LastPoint())]; }

  Vec3 AtShare(float share) const {
    const float distance = Clamp01(share) * Span();
    const auto next = std::ranges::upper_bound(_distances, distance);
    // Nothing lies beyond the full length, and a path of a single point also ends here.
    if (next == _distances.end()) return _points.back();

    const auto sample = next - 1;
    // With distances 0, 2 and 6, a share of 0.5 is distance 3, which gives sample 1 + 1 / 4 =
    // 1.25.
    return AtSample(static_cast<float>(sample - _distances.begin()) + InverseLerp(*sample, *next, distance));
  }

  Vec3 AtSample(float sample) const {
    const float place = sample / _samplesPerStretch;
    const int stretch = static_cast<int>(place);
    const float t = place - stretch;
    const Vec3 start = Point(stretch);
    const Vec3 end = Point(stretch + 1);
    if (_options.type == PathType::Linear) return Lerp(start, end, t);

    // An inner point's slope is half the step between its neighbours, the same from both sides, so
    // stretches join smoothly. At either end Point clamps to the end itself, leaving a single step
    // that is not halved.
    const Vec3 startSlope = (end - Point(stretch - 1)) * (stretch == 0 ? 1.0f : 0.5f);
    const Vec3 endSlope = (Point(stretch + 2) - start) * (stretch + 1 == LastPoint() ? 1.0f : 0.5f);
    return Lerp(start, end, SmoothStep(t)) + (startSlope * (1 - t) - endSlope * t) * t * (1 - t);
  }

  Transform& _object;
  std::vector<Vec3> _points;
  PathOptions _options;
  int _samplesPerStretch = 1;
  std::vector<float> _distances;  ///< Along the path, of each sample.
};

}  // namespace

Tween Tween::Path(TweenTarget target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
  return Start(target, std::make_unique<PathMotion>(target.Object(), std::move(waypoints), options), seconds);
}

}  // namespace gc
