/*
 * Keeps the player's progress as key-value pairs in `Settings`, with no copy held here: getters
 * read `Settings` anew and setters write to it. Lists are stored as JSON text inside a small
 * holder struct. The setters for keys and money raise their event after the write, so a listener
 * that reads the value gets the new one. Callers have to call `Save` themselves, as no setter does
 * it.
 */
#include "game/models/player_data.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/settings.h"

namespace gc {
namespace {

struct MiniGameStates {
  void Describe(Fields& fields) { fields.Add("MinigameNames", MinigameNames); }

  std::vector<std::string> MinigameNames;
};

struct PremiumToolStates {
  void Describe(Fields& fields) { fields.Add("PremiumToolIDs", PremiumToolIDs); }

  std::vector<int> PremiumToolIDs;
};

template <class Holder>
Holder ReadHolder(std::string_view key) {
  // A missing key is read as "{}", and text that cannot be parsed gives a default holder, so the
  // caller gets an empty list instead of a failure.
  return JsonMapping::FromJson<Holder>(Settings::GetString(key, "{}")).value_or(Holder());
}

}  // namespace

int Saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  // Clamping comes before the cast: 2147483700 becomes 2147483647 instead of wrapping to a
  // negative number.
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

namespace PlayerData {

// A stored level of 0 or less reads as 1, though `SetLevel` stores whatever it is given.
int Level() { return std::max(Settings::GetInt("Level", 1), 1); }
void SetLevel(int level) { Settings::SetInt("Level", level); }

int PlayCount() { return Settings::GetInt("PlayCount"); }
void SetPlayCount(int count) { Settings::SetInt("PlayCount", count); }

int KeyCount() { return Settings::GetInt("KeyCount"); }

void SetKeyCount(int count) {
  Settings::SetInt("KeyCount", count);
  KeyCountChanged.Raise();
}

int LastPlayWithOffer() { return Settings::GetInt("LastPlayWithOffer"); }
void SetLastPlayWithOffer(int playCount) { Settings::SetInt("LastPlayWithOffer", playCount); }

int LastEarnedKeyLevel() { return Settings::GetInt("LastEarnedKeyLevel"); }
void SetLastEarnedKeyLevel(int level) { Settings::SetInt("LastEarnedKeyLevel", level); }

int Money() { return Settings::GetInt("Money"); }

void SetMoney(int money) {
  // An unchanged sum returns before the write and the event, unlike `SetKeyCount`, which raises
  // its event even for the same count.
  if (money == Money()) return;
  Settings::SetInt("Money", money);
  MoneyChanged.Raise();
}

// The sum is formed in 64 bits and clamped afterwards, so a large gain cannot overflow `int` on
// the way. A negative amount takes money away, and nothing here stops the result at 0.
void AddMoney(std::int64_t amount) { SetMoney(Saturated(Money() + amount)); }

int SpecialCustomerIndex() { return Settings::GetInt("SpecialCustomerIndex"); }
void SetSpecialCustomerIndex(int index) { Settings::SetInt("SpecialCustomerIndex", index); }

std::vector<std::string> PlayedMinigames() {
  return ReadHolder<MiniGameStates>("PlayedMinigames").MinigameNames;
}

void SetPlayedMinigames(std::vector<std::string> minigames) {
  Settings::SetString("PlayedMinigames", JsonMapping::ToJson(MiniGameStates{std::move(minigames)}));
}

bool HasPlayed(std::string_view minigameType) {
  return std::ranges::count(PlayedMinigames(), minigameType) > 0;
}

std::vector<int> PremiumToolIds() { return ReadHolder<PremiumToolStates>("PremiumToolIds").PremiumToolIDs; }

void SetPremiumToolIds(std::vector<int> ids) {
  Settings::SetString("PremiumToolIds", JsonMapping::ToJson(PremiumToolStates{std::move(ids)}));
}

bool OwnsPremiumTool(int premiumId) { return std::ranges::count(PremiumToolIds(), premiumId) > 0; }

bool UnlockPremiumTool(int premiumId) {
  // Keeps an ID from entering the list twice, and lets the caller act on a new unlock only.
  if (OwnsPremiumTool(premiumId)) return false;

  Log::Info("ToolWithID:'{}' unlocked.", premiumId);
  std::vector<int> ids = PremiumToolIds();
  ids.push_back(premiumId);
  SetPremiumToolIds(std::move(ids));
  return true;
}

void Save() { Settings::Flush(); }

}  // namespace PlayerData
}  // namespace gc
