#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// The player's stored progress. A change is written through at once and reaches the disk with `Save`.
namespace gc::PlayerData {

/// The number of the next level to play, from 1.
int Level();
void SetLevel(int level);

/// Levels ended, won or lost.
int PlayCount();
void SetPlayCount(int count);

int KeyCount();
void SetKeyCount(int count);
/// Raised by every `SetKeyCount`.
inline StaticEvent<> KeyCountChanged;

/// The play count at the last premium tool offer or VIP customer.
int LastPlayWithOffer();
void SetLastPlayWithOffer(int playCount);

/// The level at which the last key was collected.
int LastEarnedKeyLevel();
void SetLastEarnedKeyLevel(int level);

int Money();
void SetMoney(int money);
/// Stops at the largest `int`.
void AddMoney(std::int64_t amount);
/// Raised when the money has become another sum.
inline StaticEvent<> MoneyChanged;

/// Which VIP comes next.
int SpecialCustomerIndex();
void SetSpecialCustomerIndex(int index);

/// The `MinigameTypes` that were completed once, and so show no hints any more.
std::vector<std::string> PlayedMinigames();
void SetPlayedMinigames(std::vector<std::string> minigames);
bool HasPlayed(std::string_view minigameType);

/// The `PremiumToolID`s that the player owns.
std::vector<int> PremiumToolIds();
void SetPremiumToolIds(std::vector<int> ids);
bool OwnsPremiumTool(int premiumId);
/// False when it was owned already.
bool UnlockPremiumTool(int premiumId);

void Save();

}  // namespace gc::PlayerData

namespace gc {

/// Counts and sums stop at the ends of `int` instead of wrapping round.
int Saturated(std::int64_t value);

}  // namespace gc
