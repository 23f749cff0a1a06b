/*
 * Fills in the level data for four kinds of level. `CreateLevel` in the base class calls
 * `ImplementLevelTypeConfigurations`, which takes what it needs from `_dataObjects`, draws
 * customers and their wishes at random, and returns them as one data object. Lists from content go
 * through `Needing` before a draw, so one that is too short fails with its name instead of
 * reaching the random pick. The loaders for weed and sale tools also ask for a VIP, who may come
 * back as null.
 */
#include "game/loaders/level_loaders.h"

#include "engine/core/random.h"
#include "foundations/extensions/list_extensions.h"
#include "game/jobs/type_keys.h"
#include "game/models/player_data.h"

namespace gc {
namespace {

constexpr int kAgeCheckCustomers = 2;

// `Range` leaves out its upper bound: on a first play the first customer is 21 to 24 and the
// second 15 to 19, while later both are 15 to 24.
int DrawAge(bool isFirstPlay, bool isFirstCustomer) {
  if (!isFirstPlay) return Random::Range(15, 25);
  return isFirstCustomer ? Random::Range(21, 25) : Random::Range(15, 20);
}

}  // namespace

GC_COMPONENT(WeedLevelLoader);
GC_COMPONENT(PurchasableToolLevelLoader);
GC_COMPONENT(IdLevelLoader);
GC_COMPONENT(AgeLevelLoader);

void WeedLevelLoader::Describe(Fields& fields) {
  LevelLoadingBehaviour::Describe(fields);
  fields.Add("minPurchaseAmount", _minPurchaseAmount);
  fields.Add("maxPurchaseAmount", _maxPurchaseAmount);
  fields.Add("canGiveWrongWeed", _canGiveWrongWeed);
  fields.Add("rollType", _rollType);
}

std::shared_ptr<LevelData> WeedLevelLoader::ImplementLevelTypeConfigurations() {
  // With the defaults 1 and 5, the amount is 1 to 4.
  const int amount = Random::Range(_minPurchaseAmount, _maxPurchaseAmount);
  std::vector<WeedPtr> weeds;
  for (const Asset<WeedData>& weed : Needing(_dataObjects->weedData, "weedData"))
    weeds.push_back(weed->CloneWeed());

  // Built before `weeds` is moved into the level data below, since the draw needs the full list.
  const auto order = std::make_shared<WeedCustomerData>(ListExtensions::GetRandomElement(weeds), amount,
                                                        _purchaseType, _rollType);
  const CustomerTemplate customer = GetNewCustomer(false);
  // When a VIP does come, this call also updates the stored offer and the VIP turn, so a second
  // call for the same level would not be a plain repeat.
  const CustomerTemplate vip = GetNewCustomer(true);
  return std::make_shared<WeedLevelData>(customer, vip, order, std::move(weeds), _canGiveWrongWeed);
}

void PurchasableToolLevelLoader::Describe(Fields& fields) {
  LevelLoadingBehaviour::Describe(fields);
  fields.Add("toolNeedCount", _toolNeedCount);
}

std::shared_ptr<LevelData> PurchasableToolLevelLoader::ImplementLevelTypeConfigurations() {
  _dataObjects->LoadTools();
  std::vector<PurchasableToolPtr> tools;
  for (const PurchasableTool& tool : _dataObjects->purchasableTools)
    tools.push_back(std::make_shared<PurchasableTool>(tool));

  const std::vector types{PurchasableToolType::Bong, PurchasableToolType::Pipe, PurchasableToolType::Ashtray};
  std::vector<PurchasableToolPtr> needs;
  for (const PurchasableToolType type : ListExtensions::GetRandomElements(types, _toolNeedCount)) {
    // Filters a copy of the list, so `tools` keeps every type for the next pass and for the level
    // itself.
    std::vector<PurchasableToolPtr> ofType = tools;
    std::erase_if(ofType,
                  [type](const PurchasableToolPtr& tool) { return tool->type != static_cast<int>(type); });
    needs.push_back(ListExtensions::GetRandomElement(
        Needing(ofType, fmt::format("tools of the type {}", EnumName(type)))));
  }

  const auto order = std::make_shared<PurchasableToolCustomerData>(std::move(needs));
  const CustomerTemplate customer = GetNewCustomer(false);
  const CustomerTemplate vip = GetNewCustomer(true);
  return std::make_shared<PurchasableToolLevelData>(customer, vip, order, std::move(tools));
}

std::shared_ptr<LevelData> IdLevelLoader::ImplementLevelTypeConfigurations() {
  // An empty group rules nobody out, so this is any regular customer; the card is then looked up
  // by that customer's name.
  const CustomerTemplate customer = GetNewCustomer(false, {});
  return std::make_shared<IdCardLevelData>(std::vector{_dataObjects->LoadIdCardInfo(customer.Name())},
                                           std::vector{customer});
}

std::shared_ptr<LevelData> AgeLevelLoader::ImplementLevelTypeConfigurations() {
  _dataObjects->LoadNames();
  std::vector<CustomerTemplate> customers =
      Needing(_dataObjects->customerPrefabs, "customerPrefabs", kAgeCheckCustomers);
  // `Needing` has made sure of two, so this can only shorten the list, never pad it with empty
  // templates. The first two prefabs in content remain, and the shuffle decides who comes first.
  customers.resize(kAgeCheckCustomers);
  ListExtensions::Shuffle(customers);

  // A copy, because `DrawName` removes what it draws; the loaded lists stay whole for the next
  // level.
  NameInfos names = _dataObjects->nameInfos;
  ListExtensions::Shuffle(names.maleNames);
  ListExtensions::Shuffle(names.femaleNames);
  ListExtensions::Shuffle(names.surnames);

  const bool isFirstPlay = !PlayerData::HasPlayed(MinigameTypes::AgeControl);
  std::vector<AgeControlLevelData::Visitor> visitors;
  for (const CustomerTemplate& customer : customers) {
    // `visitors` is empty only on the first pass, as each visitor is added at the end of the loop.
    const int age = DrawAge(isFirstPlay, visitors.empty());
    const std::string name = customer->sex == CasualCustomerData::Sex::Female
                                 ? DrawName(names.femaleNames, "female names")
                                 : DrawName(names.maleNames, "male names");
    const std::string surname = DrawName(names.surnames, "surnames");
    visitors.emplace_back(customer, std::make_shared<CasualCustomerData>(age, name, surname));
  }
  return std::make_shared<AgeControlLevelData>(std::move(visitors));
}

// Takes the drawn name out of the list, so two visitors do not share it unless the list holds it
// twice. Both draw from `surnames`, so a single surname serves the first visitor and fails on the
// second.
std::string AgeLevelLoader::DrawName(std::vector<std::string>& names, std::string_view what) const {
  std::string name = ListExtensions::GetRandomElement(Needing(names, what));
  names.erase(std::ranges::find(names, name));
  return name;
}

}  // namespace gc
