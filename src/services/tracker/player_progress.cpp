/*
 * Times one named step: the stopwatch runs from construction with a name, and each save rounds its
 * reading on its own before adding it to the total.
 */
#include "services/tracker/player_progress.h"

namespace gc {

PlayerProgress::PlayerProgress(std::string name) : stepName(std::move(name)) { Resume(); }

void PlayerProgress::Describe(Fields& fields) {
  fields.Add("stepName", stepName);
  fields.Add("stepCount", stepCount);
  fields.Add("stepDuration", stepDuration);
  fields.Add("status", status);
}

void PlayerProgress::SaveDuration() {
  stepDuration += RoundToInt(static_cast<float>(_stopwatch.Seconds()));
  _stopwatch.Reset();
}

void PlayerProgress::Finalize(int finalStatus) {
  status = finalStatus;
  stepCount = 1;
  SaveDuration();
}

}  // namespace gc
