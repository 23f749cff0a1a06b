#pragma once

#include <array>
#include <map>
#include <optional>

namespace gc::playtest {

/// Makes it a `Stall` when objects, tweens, routines or listeners pile up from one time round the levels to
/// the next, or when the memory held after a hundred levels is a tenth more than after sixteen.
class LeakWatch {
 public:
  void OnLevelCreated();

 private:
  using Census = std::array<int, 4>;

  static Census TakeCensus();

  /// By place in the order, from the second time round, when all that is made on first use is there.
  std::map<int, Census> _baselines;
  Census _timesGrown{};  ///< In a row.
  std::optional<double> _megabytesEarly;
};

}  // namespace gc::playtest
