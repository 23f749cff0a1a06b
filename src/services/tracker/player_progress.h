#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/core/clock.h"

namespace gc {

/// The time spent on one named step of the game, such as a level.
class PlayerProgress {
 public:
  PlayerProgress() = default;
  /// Starts the timer.
  explicit PlayerProgress(std::string name);

  void Describe(Fields& fields);

  /// Finished steps with the same key are reported as one.
  std::string Key() const { return stepName + std::to_string(status); }

  void Pause() { _stopwatch.Stop(); }
  void Resume() { _stopwatch.Start(); }
  /// Moves the timer's time into `stepDuration`, and leaves the timer stopped.
  void SaveDuration();
  void Finalize(int finalStatus);

  std::string stepName;
  int stepCount = 0;
  int stepDuration = 0;  ///< Whole seconds.
  int status = 0;        ///< 1 for success, 0 for failure.

 private:
  Stopwatch _stopwatch;
};

}  // namespace gc
