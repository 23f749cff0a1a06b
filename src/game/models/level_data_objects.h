#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/level_data.h"

namespace gc {

struct NameInfos {
  std::vector<std::string> maleNames;
  std::vector<std::string> femaleNames;
  std::vector<std::string> surnames;
};

/// What the level loaders draw from. The loading operations fail when a resource is missing or malformed.
struct LevelDataObjects {
  static constexpr std::string_view kSuffix = ".level-data.yaml";

  void Describe(Fields& fields);

  /// Fills `purchasableTools` from the resource "tools".
  void LoadTools();
  /// Fills `nameInfos` from the resource "names".
  void LoadNames();
  /// A character's entry in the resource "IdCardInfos".
  std::shared_ptr<IdCardCustomerData> LoadIdCardInfo(std::string_view customerObjectName) const;

  std::vector<Asset<WeedData>> weedData;
  std::vector<PurchasableTool> purchasableTools;
  std::vector<CustomerTemplate> customerPrefabs;
  std::vector<CustomerTemplate> specialCustomers;  ///< The VIPs, in the order they come.
  IdCardCustomerData idCardInfo;
  NameInfos nameInfos;
};

}  // namespace gc
