#pragma once

#include <array>
#include <optional>

namespace gc::playtest {

/// Makes it a `Stall` when objects, tweens, routines or listeners pile up from one time round the levels to
/// the next.
class LeakWatch {
 public:
  void OnLevelCreated();

 private:
  using Census = std::array<int, 4>;

  static Census TakeCensus();

  /// Taken when the order starts its second time round, by when all that is made on first use is there.
  std::optional<Census> _baseline;
};

}  // namespace gc::playtest
