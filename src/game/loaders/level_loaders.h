#pragma once

#include "game/loaders/level_loading_behaviour.h"

namespace gc {

/// A customer who wants an amount of one of the weeds.
class WeedLevelLoader : public LevelLoadingBehaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::shared_ptr<LevelData> ImplementLevelTypeConfigurations() override;

 private:
  int _minPurchaseAmount = 1;
  int _maxPurchaseAmount = 5;  ///< One more than the largest order.
  bool _canGiveWrongWeed = false;
  RollType _rollType = RollType::Joint;
};

/// A customer who wants sale tools, each of another type.
class PurchasableToolLevelLoader : public LevelLoadingBehaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::shared_ptr<LevelData> ImplementLevelTypeConfigurations() override;

 private:
  int _toolNeedCount = 2;
};

/// A customer who wants an identity card.
class IdLevelLoader : public LevelLoadingBehaviour {
 protected:
  std::shared_ptr<LevelData> ImplementLevelTypeConfigurations() override;
};

/// Two customers with names and ages. The first time, the first is of age and the second is not.
class AgeLevelLoader : public LevelLoadingBehaviour {
 protected:
  std::shared_ptr<LevelData> ImplementLevelTypeConfigurations() override;

 private:
  std::string DrawName(std::vector<std::string>& names, std::string_view what) const;
};

}  // namespace gc
