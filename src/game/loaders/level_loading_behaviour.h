#pragma once

#include <memory>
#include <vector>

#include "game/models/level_data_objects.h"

namespace gc {

/// Builds a level's data: who comes, and what for. It sits on the level's root. Content that cannot give what
/// a loader needs is an error that says what is missing.
class LevelLoadingBehaviour : public Component {
 public:
  static inline StaticEvent<LevelData&> OnLevelCreationComplete;

  void Describe(Fields& fields) override;

  void CreateLevel();
  bool IsLoaded() const { return _isLoaded; }
  const std::shared_ptr<LevelData>& GetLevelData() const { return _levelData; }

  /// Any regular customer; or the VIP, when one is due, and else nothing.
  CustomerTemplate GetNewCustomer(bool isVip) const;
  /// One who is not in `customerGroup`, as long as there is such a one.
  CustomerTemplate GetNewCustomer(bool isVip, const std::vector<CustomerTemplate>& customerGroup) const;
  /// The VIPs come in turn.
  CustomerTemplate GetNextSpecial() const;

 protected:
  virtual std::shared_ptr<LevelData> ImplementLevelTypeConfigurations() = 0;

  /// Fails, naming `what`, when `list` is shorter than `count`.
  template <class List>
  List& Needing(List& list, std::string_view what, std::size_t count = 1) const {
    if (list.size() < count) Fail("{} needs at least {} of: {}", _dataObjects.Path(), count, what);
    return list;
  }

  Asset<LevelDataObjects> _dataObjects;
  PurchaseType _purchaseType = PurchaseType::Roll;

 private:
  std::shared_ptr<LevelData> _levelData;
  bool _isLoaded = false;
};

/// The data of the level that `component` is part of; null when the level has none, or another kind.
template <class Kind = LevelData>
std::shared_ptr<Kind> LevelDataOf(const Component& component) {
  const auto loader = component.Object().Root().GetInChildren<LevelLoadingBehaviour>(Search::IncludeInactive);
  return loader ? std::dynamic_pointer_cast<Kind>(loader->GetLevelData()) : nullptr;
}

}  // namespace gc
