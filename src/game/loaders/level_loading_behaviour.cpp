/*
 * Runs the part of loading that all levels share and draws customers for the loaders.
 * `CreateLevel` has the subclass build the data, announces it and then marks the level as loaded,
 * which is what `LevelBehaviour` waits for before the first minigame. Taking the VIPs in turn
 * reads and writes `PlayerData`, although the methods are const.
 */
#include "game/loaders/level_loading_behaviour.h"

#include <algorithm>

#include "foundations/extensions/list_extensions.h"
#include "game/models/game_config.h"
#include "game/models/player_data.h"

namespace gc {

void LevelLoadingBehaviour::Describe(Fields& fields) {
  fields.Require("dataObjects", _dataObjects);
  fields.Add("purchaseType", _purchaseType);
}

void LevelLoadingBehaviour::CreateLevel() {
  _levelData = ImplementLevelTypeConfigurations();
  // The data is stored by now, so listeners can use `GetLevelData`, but `IsLoaded` is still false
  // for them.
  OnLevelCreationComplete.Raise(*_levelData);
  _isLoaded = true;
  Content::UnloadUnused();
}

CustomerTemplate LevelLoadingBehaviour::GetNewCustomer(bool isVip) const {
  if (!isVip)
    return ListExtensions::GetRandomElement(Needing(_dataObjects->customerPrefabs, "customerPrefabs"));

  const GameConfig& config = GameConfig::Instance();
  // No VIP comes before the first play is counted, so callers must be ready for null.
  if (!config.IsOfferDue() || PlayerData::PlayCount() == 0 || !config.VipCustomerEnabled.Value())
    return nullptr;
  PlayerData::SetLastPlayWithOffer(PlayerData::PlayCount());
  return GetNextSpecial();
}

CustomerTemplate LevelLoadingBehaviour::GetNewCustomer(
    bool isVip, const std::vector<CustomerTemplate>& customerGroup) const {
  // A VIP asked for here comes at random, without the offer check or the turn.
  const auto& all = isVip ? Needing(_dataObjects->specialCustomers, "specialCustomers")
                          : Needing(_dataObjects->customerPrefabs, "customerPrefabs");
  std::vector<CustomerTemplate> unused = all;
  std::erase_if(unused, [&](const CustomerTemplate& customer) {
    return std::ranges::count(customerGroup, customer) > 0;
  });
  // When the group already holds everyone, anyone may come again.
  return ListExtensions::GetRandomElement(unused.empty() ? all : unused);
}

CustomerTemplate LevelLoadingBehaviour::GetNextSpecial() const {
  const auto& specials = Needing(_dataObjects->specialCustomers, "specialCustomers");
  int index = PlayerData::SpecialCustomerIndex();
  // With three VIPs, a stored 2 gives the last one and stores 3, which the next call turns back
  // into 0. This also catches an index left over from a longer list.
  if (index < 0 || index >= std::ssize(specials)) index = 0;
  PlayerData::SetSpecialCustomerIndex(index + 1);
  return specials[index];
}

}  // namespace gc
