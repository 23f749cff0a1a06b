/*
 * Maps the player's level number to a level template. `SetLevels` filters a comma-separated order
 * down to known ids, with two fallbacks, and `GetLevel` picks from it: the tutorial first, then a
 * debug level, then the order, repeated without end. `SetLevels` must have run before the order is
 * needed.
 */
#include "game/flow/level_controller.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "game/models/game_config.h"
#include "game/models/player_data.h"

namespace gc {
namespace {

/// Blanks around it do no harm.
std::optional<int> ParseWholeNumber(std::string_view text) {
  // For blank text the search finds nothing and `min` cuts the whole text away. In the next line
  // the not-found value plus one wraps to zero, so nothing more is removed.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));

  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: "12" passes, while "12a", empty text and values beyond
  // int give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Template<> LoadLevel(int id) { return Template<>::Load(fmt::format("Levels/Level_{}", id)); }

}  // namespace

GC_COMPONENT(LevelController);

Ref<LevelController> LevelController::Instance() {
  static Global<Ref<LevelController>> instance;
  // A search that found nothing is repeated at the next call.
  if (!*instance) {
    *instance = Scene::Find<LevelController>();
    if (*instance) (*instance)->Initialize();
  }
  return *instance;
}

void LevelController::Describe(Fields& fields) {
  fields.Add("tutorialLevel", _tutorialLevel);
  fields.Require("levelsInResources", _levelsInResources);
}

void LevelController::SetLevels(std::string_view levelString) {
  _levels = ExistingIn(levelString);
  if (_levels.empty()) _levels = ExistingIn(GameConfig::kDefaultLevelOrder);
  if (_levels.empty()) _levels = ExistingIn(fmt::to_string(fmt::join(_levelsInResources, ",")));
}

std::vector<int> LevelController::ExistingIn(std::string_view levelString) const {
  std::vector<int> ids;
  for (const auto piece : std::views::split(levelString, ',')) {
    const std::optional<int> id = ParseWholeNumber(std::string_view(piece.begin(), piece.end()));
    // Order and repeats are kept, so an id listed twice is played twice a round.
    if (id && IsLevelExists(*id)) ids.push_back(*id);
  }
  return ids;
}

Template<> LevelController::GetLevel() const {
  if (_tutorialLevel && Level == 1) return _tutorialLevel;
  if (!_tutorialLevel && IsLevelExists(DebugLevel())) return LoadLevel(DebugLevel());
  // Also keeps the remainder below from dividing by zero.
  if (_levels.empty()) Fail("there is no level to play");

  const int firstInOrder = _tutorialLevel ? 2 : 1;
  // With the order 4, 7, 9, level 5 gives index 4 % 3 = 1, so id 7; after a tutorial it gives 3 %
  // 3 = 0, so id 4. `Level` must be at least 1, as a negative remainder would fall outside the
  // order.
  return LoadLevel(_levels[(Level - firstInOrder) % LevelCount()]);
}

bool LevelController::IsLevelExists(int index) const {
  // Compared as text, so a listed "07" does not match 7.
  return std::ranges::count(_levelsInResources, std::to_string(index)) > 0;
}

int LevelController::DebugLevel() const { return Settings::GetInt("DebugLevel", kNoDebugLevel); }

void LevelController::SetDebugLevel(int id) { Settings::SetInt("DebugLevel", id); }

void LevelController::Initialize() { Level = PlayerData::Level(); }

void LevelController::SetLevel(int level) {
  Level = std::max(level, 1);
  PlayerData::SetLevel(Level);
  PlayerData::Save();
}

void LevelController::IncrementLevel() { SetLevel(Saturated(Level + std::int64_t{1})); }

}  // namespace gc
