/*
 * Plays levels by calling, again and again, the script that is registered for the component now
 * foremost. The player is built on this object as its stage, and Tick advances the session by one
 * frame, then brings the level and the subject up to date. When either changes under a script,
 * Tick throws SubjectChanged, which unwinds the script to FinishLevel, and the loop there goes on
 * with the new subject. A Stall passes through to Run and ends the run. CloseReport prints a
 * level's report and counts the level as claimed, which is what ends FinishLevel.
 */
#include "playtest/playthrough.h"

#include <algorithm>
#include <cstdio>

#include "game/flow/game_controller.h"
#include "game/models/player_data.h"
#include "playtest/foremost.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

/// Seconds that one job or screen may take.
constexpr double kPatience = 120;
/// Seconds that the player takes over something new before touching it.
constexpr float kFirstLook = 0.5f;
/// Seconds after the first press at which pictures are taken.
constexpr double kSnapDelays[] = {0.9, 4};
constexpr double kConfettiSnapDelay = 0.8;
// With the lose option on, levels that are not in this list are still played, and judged, to be
// won.
constexpr int kLosableLevels[] = {3, 7, 8, 11, 15};

/// Unwinds a script whose subject is no longer foremost.
struct SubjectChanged {};

// Parses what follows the last underscore, so "Level_12" gives 12. Without an underscore, npos + 1
// wraps to 0 and the whole name is parsed.
int IdOf(const LevelBehaviour& level) {
  const std::string& name = level.Object().Name();
  return std::stoi(name.substr(name.rfind('_') + 1));
}

}  // namespace

bool Playthrough::Run() {
  try {
    _session.Launch();
    _ledger.Open();
    // The money is noted at this moment and compared in WatchLevel after the frame, so pay that is
    // added later in the same frame counts as earned.
    LevelBehaviour::Finished.Add(this, [this](bool success, int /*multiplier*/) {
      _report.won = success;
      _moneyBeforePay = PlayerData::Money();
    });

    if (_options.monkeyGestures > 0) {
      PlayLikeAMonkey(_player, _session, _options.monkeyGestures, _options.seed);
      FinishLevel();
    }
    // Until here a win or a loss was accepted either way; from now on WatchLevel stalls on the
    // wrong one.
    _isJudged = true;
    const bool isOneLevel = _options.level || _options.monkeyGestures > 0;
    for (int left = isOneLevel ? 1 : _options.levelCount; left > 0; --left) FinishLevel();
    return true;
  } catch (const Stall& stall) {
    // This has to come before CloseReport, which clears the level number.
    fmt::print(stderr, "playtest: level {}, {}, seed {}: {}\n", _report.level, _subjectName, _options.seed,
               stall.what());
    _session.Snap("Stall");
    // Ticks the session itself, since this class's Tick would throw again while the error count is
    // above zero.
    _session.Tick();
    CloseReport();
    return false;
  }
}

void Playthrough::FinishLevel() {
  _isScripted = true;
  for (const int claimed = _levelsClaimed; _levelsClaimed == claimed;) {
    try {
      if (_subject) Scripts::For (*_subject)(_player, *_subject);
      // Keeps frames coming when nothing is foremost, or when a script returns without having
      // waited.
      Tick();
    } catch (const SubjectChanged&) {
      LetGoAsAPersonWould();
    } catch (const EngineError& error) {
      throw Stall(fmt::format("its script failed: {}", error.what()));
    }
  }
}

// A finger held to the end of a job comes up a moment after the next job shows, and that job must not take it
// for a press of its own.
void Playthrough::LetGoAsAPersonWould() {
  if (_player.IsDown()) {
    // This runs inside a catch handler, where a SubjectChanged would not be caught by FinishLevel.
    // With the flag off, Tick neither throws it nor counts patience.
    _isScripted = false;
    _player.Wait(Player::kReaction);
    _isScripted = true;
  }
  _player.LetGo();
}

float Playthrough::Tick() {
  const double seconds = _session.FrameSeconds();
  const Ref<Component> subjectBefore = _subject;
  const int claimedBefore = _levelsClaimed;

  _report.seconds += seconds;
  const FrameCost cost = _session.Tick();
  if (Errors::Count() > 0) throw Stall("an engine error");
  _ledger.Check();
  WatchLevel(cost);
  WatchSubject(seconds);

  if (_isScripted) {
    // Thrown last, when _subject and _level are already up to date, so that the next turn of
    // FinishLevel starts from the new state.
    if (_subject.Life() != subjectBefore.Life() || _levelsClaimed != claimedBefore) throw SubjectChanged();
    if (_secondsOnSubject > kPatience) throw Stall(fmt::format("no end to it after {} seconds", kPatience));
  }
  return static_cast<float>(seconds);
}

void Playthrough::WatchLevel(FrameCost cost) {
  // The exchange empties the field, so that a result is handled once. With 500 noted at the finish
  // and 620 now, 120 was earned.
  if (const std::optional<int> moneyBeforePay = std::exchange(_moneyBeforePay, std::nullopt)) {
    _report.earned = PlayerData::Money() - *moneyBeforePay;
    const std::optional<bool> won = _report.won;
    // Equal values mean the wrong end: won while meant to lose, or lost while meant to win.
    if (_isJudged && won && *won == WantsToLose()) throw Stall(*won ? "it was won, not lost" : "it was lost");
  }

  const Ref<LevelBehaviour> level = GameController::Instance()->CurrentLevel;
  if (level.Life() == _level.Life()) {
    if (_options.bench) _report.frames.push_back(cost);
    return;
  }
  if (_level.Life().IsSet()) CloseReport();
  _level = level;
  // Added after CloseReport has reset the report, so the cost of a changeover frame goes to the
  // level that is coming, not to the one that ended.
  _report.loadMs += cost.logicMs;
  if (!level) return;

  _report.level = IdOf(*level);
  if (_isJudged && !_options.level && !_options.lose) _leaks.OnLevelCreated();
}

void Playthrough::CloseReport() {
  _report.errors = Errors::Count();
  // The ledger keeps a running total. If it stood at 4 when the last level closed and is 7 now,
  // this level had 3, and 7 is kept for the next.
  _report.hints = _ledger.Hints() - std::exchange(_hintsBefore, _ledger.Hints());
  fmt::print("{}\n", _report.ToJson(_options.bench));
  std::fflush(stdout);
  _session.SavePictures(fmt::format("{:02}-level-{}", ++_levelsClaimed, _report.level));
  _report = {};
}

void Playthrough::WatchSubject(double seconds) {
  _secondsOnSubject += seconds;
  // Several times that fall due in one frame give a single picture.
  if (std::erase_if(_snapsDue, [this](double due) { return due <= _secondsOnSubject; }) > 0) Snap();
  if (!_isScripted) _secondsOnSubject = 0;

  const Ref<Component> foremost = Foremost();
  if (foremost.Life() == _subject.Life()) return;

  _subject = foremost;
  // The old name stays when nothing is foremost, so later pictures and a stall message still carry
  // the last subject's name.
  if (foremost) _subjectName = TypeName(typeid(*foremost));
  _secondsOnSubject = 0;
  _hasPressed = false;
  _snapsDue.clear();
  // Nothing is foremost, the jobs are completed, but no win has been reported yet: the one gap
  // between subjects that gets a picture.
  if (!foremost && _level && !_report.won && _level->GetMinigameController().IsCompleted()) {
    _snapsDue = {kConfettiSnapDelay};
  }
}

void Playthrough::BeforePress() {
  // Unscripted presses return before the exchange, so they don't use up the first press. The flag
  // is set before the wait below, so a further call for the same subject returns at once.
  if (!_isScripted || std::exchange(_hasPressed, true)) return;

  _player.Wait(kFirstLook);
  Snap();
  Tick();
  // Due times count from the subject's start: a first press at 3 seconds gives pictures at 3.9 and
  // 7.
  for (const double delay : kSnapDelays) _snapsDue.push_back(_secondsOnSubject + delay);
}

void Playthrough::Snap() { _session.Snap(_subjectName); }

bool Playthrough::WantsToLose() const {
  return _options.lose && std::ranges::count(kLosableLevels, _report.level) > 0;
}

}  // namespace gc::playtest
