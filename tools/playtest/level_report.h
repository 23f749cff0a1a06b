#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace gc::playtest {

/// Megabytes that the process holds now, and the most that it has held.
double LiveMegabytes();
double PeakMegabytes();

/// One level, from the end of the one before it to its claim.
struct LevelReport {
  /// One line of JSON.
  std::string ToJson(bool withTimings) const;

  int level = 0;            ///< Its id; 0 until it has been created.
  std::optional<bool> won;  ///< Empty until it has finished.
  int earned = 0;           ///< Before the gauge.
  double seconds = 0;
  int errors = 0;
  int hints = 0;  ///< Shown in it.

  double loadMs = 0;
  std::vector<FrameCost> frames;  ///< Without those that loaded it.
};

}  // namespace gc::playtest
