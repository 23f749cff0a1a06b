#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/lifetime.h"  // IWYU pragma: keep

namespace gc::playtest {

/// Keeps its own account of level, play count, money and keys by the game's rules, and of which minigames
/// have been played, and holds the game to it: no pay but the level's own, no bonus or prize paid twice, no
/// key out of turn, no hint for a minigame that was played before.
class Ledger final : public Tracked {
 public:
  /// From launch on.
  void Open();
  /// Makes it a `Stall` when the game and the ledger disagree. Called after each frame.
  void Check();

  /// Hints shown so far.
  int Hints() const { return _hints; }

 private:
  struct LevelEnd {
    bool success;
    int level;
    int playCount;
    int money;
    int pay;
  };

  void OnLevelStarted();
  void OnLevelFinished(bool success, int multiplier);
  void OnMoneyChanged();
  void OnKeyCountChanged();
  void OnHint();
  void Disagree(std::string fault);

  std::optional<std::string> _fault;
  std::optional<LevelEnd> _levelEnd;  ///< Until the frame in which the level ended is over.

  int _money = 0;
  /// A won level's pay, until the gauge has multiplied it or the next level has begun.
  std::optional<int> _bonusBase;
  int _boxesOpened = 0;
  int _prizesPaid = 0;

  int _keys = 0;
  bool _isKeyDue = false;  ///< The level on holds a key.
  bool _isKeyTaken = false;

  std::set<std::string> _playedMinigames;
  int _hints = 0;
};

}  // namespace gc::playtest
