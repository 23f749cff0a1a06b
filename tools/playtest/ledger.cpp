/*
 * Audits the game's bookkeeping from outside, by listening to its events and comparing PlayerData
 * with sums worked out here. Open takes the starting values and subscribes. The handlers then
 * judge each change of money or keys as it happens, but only note a fault. Check, called after
 * each frame, settles a level that ended in that frame and throws the noted fault as a Stall. The
 * end of a level is left to Check because level, play count and money are then judged together.
 */
#include "playtest/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene.h"
#include "game/flow/game_controller.h"
#include "game/models/game_config.h"
#include "game/models/player_data.h"
#include "game/tutorial/tutorial_controller.h"
#include "playtest/player.h"
#include "ui/screens/panels/multiply_element.h"
#include "ui/screens/popups/surprise_box_popup.h"

namespace gc::playtest {
namespace {

/// Prizes in a surprise box, and the keys that open one.
constexpr int kPrizesInABox = 9;
constexpr int kKeysForABox = 3;

/// 100 for the first level, and 5% more for each after it, up to the largest sum that can be held.
int PayOf(int level) {
  constexpr double kMost = std::numeric_limits<int>::max();
  // Rounded to a whole number after every step, so a single power of 1.05 would not give the same
  // sums: level 1 pays 100, level 2 pays 105, and level 3 pays 110, from 110.25.
  float pay = 100;
  for (int i = 1; i < level && pay < kMost; ++i) pay = std::nearbyint(pay * 1.05f);
  // Compared as doubles, since a float cannot hold the largest int exactly and converting a larger
  // value to int is undefined.
  return static_cast<int>(std::min<double>(pay, kMost));
}

Ref<MinigameBehaviour> CurrentMinigame() {
  const Ref<LevelBehaviour> level = GameController::Instance()->CurrentLevel;
  return level ? level->GetMinigameController().CurrentMinigame : nullptr;
}

}  // namespace

// The balances are read before the handlers are added, because each handler measures a change
// against the last value it knows.
void Ledger::Open() {
  _money = PlayerData::Money();
  _keys = PlayerData::KeyCount();
  // A saved game may start with enough keys for a box. No key event will announce that box, so its
  // prizes are allowed for here.
  _boxesOpened = _keys >= kKeysForABox ? 1 : 0;
  _playedMinigames = {};
  for (const std::string& minigame : PlayerData::PlayedMinigames()) _playedMinigames.insert(minigame);

  LevelBehaviour::Started.Add(this, &Ledger::OnLevelStarted);
  LevelBehaviour::Finished.Add(this, &Ledger::OnLevelFinished);
  PlayerData::MoneyChanged.Add(this, &Ledger::OnMoneyChanged);
  PlayerData::KeyCountChanged.Add(this, &Ledger::OnKeyCountChanged);
  TutorialController::TutorialStarted.Add(this, &Ledger::OnHint);
  // A minigame counts as played whether it was won or lost.
  MinigameBehaviour::Completed.Add(this, [this](MinigameBehaviour& minigame, bool /*success*/) {
    _playedMinigames.insert(minigame.MinigameType());
  });
}

void Ledger::Check() {
  // Both exchanges empty what they read, so an ended level is settled once and a fault is thrown
  // once.
  if (const std::optional<LevelEnd> ended = std::exchange(_levelEnd, std::nullopt)) {
    const LevelEnd& end = *ended;
    // Added in 64 bits and then held to the range of an int, so that a count already at its
    // maximum is expected to stay there.
    const int level = Saturated(std::int64_t{end.level} + (end.success ? 1 : 0));
    if (PlayerData::Level() != level)
      Disagree(fmt::format("the level is {}, not {}", PlayerData::Level(), level));
    if (PlayerData::PlayCount() != Saturated(std::int64_t{end.playCount} + 1))
      Disagree("the play was not counted once");
    // With 250 held before level 2 is won at a multiplier of 2, the pay is 210 and 460 is
    // expected. A lost level pays 0, so the money must not have moved.
    if (PlayerData::Money() != Saturated(std::int64_t{end.money} + end.pay))
      Disagree(fmt::format("the level paid {}, not {}", PlayerData::Money() - end.money, end.pay));
    if (end.success && _isKeyDue && !_isKeyTaken) Disagree("the level was won without its key");
    // From here until the next level starts, a further key is out of turn.
    _isKeyDue = false;
  }
  if (const std::optional<std::string> fault = std::exchange(_fault, std::nullopt)) throw Stall(*fault);
}

void Ledger::OnLevelStarted() {
  const GameConfig& config = GameConfig::Instance();
  const std::int64_t level = PlayerData::Level();
  // With an interval of 3 and the last key earned at level 4, the next is due from level 7 on. The
  // first level never holds one.
  _isKeyDue = config.KeyCollectionEnabled.Value() && level > 1 &&
              level >= std::int64_t{PlayerData::LastEarnedKeyLevel()} + config.KeySpawnInterval.Value();
  _isKeyTaken = false;
  _bonusBase.reset();
}

// Takes the figures as they stand when the event is raised. Check expects the game to raise the
// level, count the play and add the pay only after that.
void Ledger::OnLevelFinished(bool success, int multiplier) {
  if (multiplier != 1 && multiplier != 2)
    Disagree(fmt::format("a level ended with a multiplier of {}", multiplier));
  const int level = PlayerData::Level();
  const int pay = success ? Saturated(std::int64_t{multiplier} * PayOf(level)) : 0;
  _levelEnd = {success, level, PlayerData::PlayCount(), PlayerData::Money(), pay};
  _bonusBase = success ? std::optional(pay) : std::nullopt;
}

void Ledger::OnMoneyChanged() {
  const int money = PlayerData::Money();
  // The known balance is brought up to date before any return, so that the next change is measured
  // from the right sum.
  const std::int64_t change = std::int64_t{money} - std::exchange(_money, money);
  if (_levelEnd) return;  // Its pay is checked as a whole once the frame is over.

  // The gauge of a won level multiplies its pay once.
  if (_bonusBase) {
    for (const BonusArea& area : MultiplyElement::bonusAreas) {
      // Multiplied in single precision, as the gauge shows it; the sum stops at the most that can be held.
      const float multiplied = static_cast<float>(*_bonusBase) * static_cast<float>(area.RewardAmount);
      // The level's pay is already in the balance, so only the difference is due: a pay of 105 on
      // an area of 3 brings 315 - 105 = 210.
      const std::int64_t bonus = RoundToInt(multiplied) - std::int64_t{*_bonusBase};
      if (change == bonus || (money == std::numeric_limits<int>::max() && 0 < change && change <= bonus)) {
        // Forgetting the base makes a second payout from the gauge fall through to the checks
        // below.
        _bonusBase.reset();
        return;
      }
    }
  }
  // An open surprise box pays each of its prizes once, some of them maybe after it has closed.
  if (change > 0 && (Scene::Find<SurpriseBoxPopup>() || _prizesPaid < _boxesOpened * kPrizesInABox)) {
    // One opened box allows nine prizes; a tenth is a fault.
    if (++_prizesPaid <= _boxesOpened * kPrizesInABox) return;
    return Disagree(fmt::format("{} surprise boxes paid {} prizes", _boxesOpened, _prizesPaid));
  }
  Disagree(fmt::format("the money changed by {}, which is no reward", change));
}

void Ledger::OnKeyCountChanged() {
  const int keys = PlayerData::KeyCount();
  const int before = std::exchange(_keys, keys);
  if (keys == before) return;

  if (keys == before + 1) {
    if (!_isKeyDue)
      return Disagree(fmt::format("a key came at level {}, where none is due", PlayerData::Level()));
    // Also marks the key as taken, which Check looks for when the level is won.
    if (std::exchange(_isKeyTaken, true)) return Disagree("a level gave two keys");
    if (keys > kKeysForABox) return Disagree(fmt::format("{} keys are held, and no box was opened", keys));
    // The box is counted as soon as its last key arrives, so that its prizes are allowed for
    // before any of them is paid.
    if (keys == kKeysForABox) ++_boxesOpened;
    return;
  }
  if (keys == before - 1 && Scene::Find<SurpriseBoxPopup>()) return;  // A key has opened one of the boxes.
  if (keys == 0 && before == kKeysForABox) return;                    // The boxes have been opened.
  Disagree(fmt::format("the keys went from {} to {}", before, keys));
}

void Ledger::OnHint() {
  ++_hints;
  const Ref<MinigameBehaviour> minigame = CurrentMinigame();
  if (minigame && _playedMinigames.contains(minigame->MinigameType()))
    Disagree(fmt::format("a hint showed again in {}, which was played before", minigame->MinigameType()));
}

// Keeps the first fault of a frame, since later ones may only follow from it. Nothing is thrown
// here, as the handlers run inside the game's own events.
void Ledger::Disagree(std::string fault) {
  if (!_fault) _fault = std::move(fault);
}

}  // namespace gc::playtest
