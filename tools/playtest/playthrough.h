#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/leak_watch.h"
#include "playtest/ledger.h"
#include "playtest/level_report.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace gc {
class LevelBehaviour;
}

namespace gc::playtest {

/// One run of the playtest: it hands whatever is foremost on the screen to its script, and reports each
/// level.
class Playthrough final : public Tracked, private Player::Stage {
 public:
  explicit Playthrough(const Options& options) : _options(options), _session(options) {}

  /// Whether every level ended as intended. When not, it has said why.
  bool Run();

 private:
  float Tick() override;
  void BeforePress() override;
  void Snap() override;
  bool WantsToLose() const override;
  bool WatchesVideos() const override { return !_options.settingsFile.empty(); }

  /// Plays until the level that is on, or the next, has been claimed.
  void FinishLevel();
  void LetGoAsAPersonWould();
  void WatchLevel(FrameCost cost);
  void CloseReport();
  void WatchSubject(double seconds);

  const Options& _options;
  Session _session;
  Player _player{*this};
  bool _isScripted = false;  ///< Not while the monkey plays.
  bool _isJudged = false;    ///< Nor is the level that the monkey left behind.

  Ref<LevelBehaviour> _level;
  LevelReport _report;
  LeakWatch _leaks;
  Ledger _ledger;
  int _hintsBefore = 0;
  std::optional<int> _moneyBeforePay;
  int _levelsClaimed = 0;

  Ref<Component> _subject;  ///< The foremost job or screen.
  std::string _subjectName = "Launch";
  double _secondsOnSubject = 0;
  bool _hasPressed = false;
  std::vector<double> _snapsDue;  ///< Times on this subject.
};

}  // namespace gc::playtest
