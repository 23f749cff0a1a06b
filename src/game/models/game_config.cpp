/*
 * Decides from stored play counts whether an offer is due.
 */
#include "game/models/game_config.h"

#include <algorithm>

#include "engine/core/global.h"
#include "game/models/player_data.h"

namespace gc {

GameConfig& GameConfig::Instance() {
  static Global<GameConfig> config;
  return *config;
}

bool GameConfig::IsOfferDue() const {
  const std::int64_t playsSince = std::int64_t{PlayerData::PlayCount()} - PlayerData::LastPlayWithOffer();
  // With an interval of 3 and the last offer at play 10, 10 is due, 11 and 12 are not, and 13 is.
  // Intervals below 1 count as 1.
  return playsSince == 0 || playsSince >= std::max(1, VipGameInterval.Value());
}

}  // namespace gc
