#pragma once

#include <string_view>

#include "services/tracker/remote_variable.h"

namespace gc {

/// The game's remote settings, with their defaults.
struct GameConfig {
  /// Shows every minigame once.
  static constexpr const char* kDefaultLevelOrder = "1,8,9,2,4,6,10,16,12,5,13,3,14";

  static GameConfig& Instance();

  /// Whether enough levels were played since the last premium tool offer or VIP customer for another. Both
  /// may come with the same level.
  bool IsOfferDue() const;

  RemoteString LevelOrders{"levelOrdersAndroid", kDefaultLevelOrder};
  RemoteBool VipCustomerEnabled{"vipCustomerEnabled", false};
  RemoteBool VipToolEnabled{"vipToolEnabled", false};
  RemoteInt VipGameInterval{"vipGameInterval", 1};
  RemoteBool ShowInterstitialAfterGameOverUi{"showInterstitialAfterGameOverUI", false};
  RemoteBool ShowInterstitialAfterJobComplete{"showInterstitialAfterJobComplete", false};
  RemoteBool KeyCollectionEnabled{"keyCollectionEnabled", false};
  RemoteInt KeySpawnInterval{"keySpawnInterval", 1};
};

}  // namespace gc
