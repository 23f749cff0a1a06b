#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "engine/core/random.h"

namespace gc {

class IWeighted {
 public:
  virtual ~IWeighted() = default;

  /// Not negative. Only the ratios matter.
  virtual float Weight() const = 0;
};

namespace WeightedRandomHelper {

/// The index whose share of the weights a draw in [0, 1] falls on. Fails when nothing has weight.
int IndexForDraw(std::span<const float> weights, float draw);

/// Picks from a sequence of `IWeighted` items, or of pointers to them.
template <class Items>
auto GetRandom(const Items& items) {
  std::vector<float> weights;
  for (const auto& item : items) {
    if constexpr (requires { item.Weight(); }) {
      weights.push_back(item.Weight());
    } else {
      weights.push_back(item->Weight());
    }
  }
  return *std::next(std::begin(items), IndexForDraw(weights, Random::Value()));
}

}  // namespace WeightedRandomHelper
}  // namespace gc
