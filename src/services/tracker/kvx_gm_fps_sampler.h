#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "engine/routine/routine.h"

namespace gc {

/// Measures the frame rate.
class KvxGmFpsSampler : public Tracked {
 public:
  /// Takes `sampleRate` samples a second, and calls back with their average, outliers left out. A call while
  /// one measurement runs is refused, but the running one starts counting its samples again.
  void TakeSample(int sampleCount, int sampleRate, Action<float> callback);

  /// Of the whole population. `selector` gives a value's number.
  template <class T, class Selector = std::identity>
  static double StandardDeviation(const std::vector<T>& values, Selector selector = {}) {
    const double mean = Mean(values, selector);
    return std::sqrt(
        Mean(values, [&](const T& value) { return std::pow(std::invoke(selector, value) - mean, 2); }));
  }

  /// The values within `k` standard deviations of the mean, in their order.
  template <class T, class Selector = std::identity>
  static std::vector<T> SkipOutliers(std::vector<T> values, double k, Selector selector = {}) {
    // Two rates that take turns lie exactly one deviation out, and rounding must not drop both.
    constexpr double kRoundingRoom = 1 + 1e-9;
    const double mean = Mean(values, selector);
    const double limit = k * StandardDeviation(values, selector) * kRoundingRoom;
    std::erase_if(values,
                  [&](const T& value) { return std::abs(std::invoke(selector, value) - mean) > limit; });
    return values;
  }

 private:
  template <class T, class Selector = std::identity>
  static double Mean(const std::vector<T>& values, Selector selector = {}) {
    double sum = 0;
    for (const T& value : values) sum += std::invoke(selector, value);
    return values.empty() ? 0 : sum / values.size();
  }

  Routine TakeSampleRoutine(int sampleCount, int sampleRate, Action<float> callback);

  std::vector<float> _snapshots;
};

}  // namespace gc
