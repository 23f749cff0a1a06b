#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "foundations/serializable_dictionary.h"
#include "services/tracker/player_progress.h"

namespace gc {

/// Times the steps of the game, and reports the finished ones in batches. What cannot be delivered is stored
/// and sent again. Timers stand still while the application is paused or out of focus.
///
/// "GameStart" runs from the first launch to the first level, and level 7 is the step "L007". Where no level
/// is given, it is this class's own count, which each won level raises.
class KvxGmPlayerProgress : public Tracked {
 public:
  static constexpr std::string_view kPlayerProgressKey = "gmPlayerProgress";
  static constexpr std::string_view kNonFinalizedPlayerProgressKey = "gmNonFinalizedPlayerProgress";
  static constexpr std::string_view kGameStartKey = "gmProgressGameStart";
  static constexpr std::string_view kProgressLevelKey = "gmProgressLevel";

  /// With persistent progress, running steps survive a restart.
  explicit KvxGmPlayerProgress(bool persistentProgressEnabled);

  void StartProgress();
  void StartProgress(int level);
  void StartProgress(const std::string& stepName);

  /// `status` is 1 for success and 0 for failure.
  void StopProgress(int status);
  void StopProgress(int level, int status);
  void StopProgress(const std::string& stepName, int status);

  void PauseProgress();
  void PauseProgress(int level);
  void PauseProgress(const std::string& stepName);
  void PauseAllProgresses();

  void ResumeProgress();
  void ResumeProgress(int level);
  void ResumeProgress(const std::string& stepName);
  void ResumeAllProgresses();

  /// Sends all finished steps.
  void SendProgress();
  /// Adds a finished step and sends; behind a send under way, it waits for the next.
  void SendProgress(const PlayerProgress& step);
  /// Sends a batch, given as a JSON array of steps, unless one is under way.
  void SendProgress(std::string json);

  /// Stores every finished step that has not been delivered, the waiting ones too.
  void SaveProgress() const;
  void SaveNonFinalizedProgress();
  void DeleteProgress() const;

 private:
  using Steps = SerializableDictionary<std::string, PlayerProgress>;

  void OnPauseStateChanged(bool paused);
  void OnFocusStateChanged(bool hasFocus);

  /// Null, after two error lines, when no such step is running.
  PlayerProgress* GetNonFinalizedProgress(const std::string& stepName, std::string_view operation);
  Routine SendProgressRoutine(std::string json);
  void AdmitWaitingSteps();
  void DiscardEverything();

  Steps _running;                        ///< By name.
  Steps _finished;                       ///< By key.
  std::vector<PlayerProgress> _waiting;  ///< Finished while a send was under way.
  bool _isPersistent;
};

}  // namespace gc
