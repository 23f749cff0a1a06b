#include "foundations/weighted_random_helper.h"

#include <numeric>
#include <optional>

#include "engine/core/error.h"

namespace gc::WeightedRandomHelper {

int IndexForDraw(std::span<const float> weights, float draw) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);

  // A draw of 1, or rounding, runs past the last share, and stays with the last item that has one.
  std::optional<int> picked;
  for (int i = 0; i < std::ssize(weights) && draw >= 0; ++i) {
    if (weights[i] <= 0) continue;
    picked = i;
    draw -= weights[i] / sum;
  }
  if (!picked) Fail("Weighted result could NOT be picked, something is terribly wrong!");
  return *picked;
}

}  // namespace gc::WeightedRandomHelper
