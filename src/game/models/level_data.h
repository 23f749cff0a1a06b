#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "game/customers/customer_behaviour.h"
#include "game/models/customer_data.h"
#include "game/models/prepared_weed_data.h"

namespace gc {

using CustomerTemplate = Template<CustomerBehaviour>;

/// What a level asks of the player. Its loader builds it before the first job starts.
class LevelData {
 public:
  LevelData() = default;
  LevelData(CustomerTemplate customer, CustomerTemplate specialCustomer,
            std::shared_ptr<gc::CustomerData> customerData)
      : Customer(std::move(customer)),
        SpecialCustomer(std::move(specialCustomer)),
        _customerData(std::move(customerData)) {}
  virtual ~LevelData() = default;

  /// The order of the customer to serve.
  const std::shared_ptr<gc::CustomerData>& CustomerData() const { return _customerData; }
  void SetCustomerData(std::shared_ptr<gc::CustomerData> data) { _customerData = std::move(data); }

  CustomerTemplate Customer;
  CustomerTemplate SpecialCustomer;       ///< The VIP, when one comes.
  bool RewardedWatched = false;           ///< The VIP's video was watched, which doubles the pay.
  Ref<CustomerBehaviour> ActiveCustomer;  ///< Who is being served, once the order is taken.

 protected:
  template <class Kind>
  std::shared_ptr<Kind> CustomerDataAs() const {
    return std::dynamic_pointer_cast<Kind>(_customerData);
  }

 private:
  std::shared_ptr<gc::CustomerData> _customerData;
};

class WeedLevelData : public LevelData {
 public:
  WeedLevelData(CustomerTemplate customer, CustomerTemplate specialCustomer,
                std::shared_ptr<gc::CustomerData> customerData, std::vector<WeedPtr> weeds,
                bool canGiveWrongWeed)
      : LevelData(std::move(customer), std::move(specialCustomer), std::move(customerData)),
        Weeds(std::move(weeds)),
        PreparedWeedData(canGiveWrongWeed ? std::make_unique<gc::PreparedWeedData>() : nullptr),
        CanGiveWrongWeed(canGiveWrongWeed) {}

  std::shared_ptr<WeedCustomerData> CustomerData() const { return CustomerDataAs<WeedCustomerData>(); }

  std::vector<WeedPtr> Weeds;                              ///< On offer; the customer's need is one of them.
  std::unique_ptr<gc::PreparedWeedData> PreparedWeedData;  ///< Only when wrong weeds may be given.
  bool CanGiveWrongWeed;
};

class IdCardLevelData : public LevelData {
 public:
  IdCardLevelData(std::vector<std::shared_ptr<IdCardCustomerData>> loadedIdData,
                  std::vector<CustomerTemplate> customers)
      : LoadedIdData(std::move(loadedIdData)), Customers(std::move(customers)) {}

  std::shared_ptr<IdCardCustomerData> IdCardData() const { return CustomerDataAs<IdCardCustomerData>(); }

  std::vector<std::shared_ptr<IdCardCustomerData>> LoadedIdData;  ///< One for each of `Customers`.
  std::vector<CustomerTemplate> Customers;
};

class AgeControlLevelData : public LevelData {
 public:
  using Visitor = std::pair<CustomerTemplate, std::shared_ptr<CasualCustomerData>>;

  explicit AgeControlLevelData(std::vector<Visitor> customers) : Customers(std::move(customers)) {}

  std::vector<Visitor> Customers;  ///< In the order they come.
};

class PurchasableToolLevelData : public LevelData {
 public:
  PurchasableToolLevelData(CustomerTemplate customer, CustomerTemplate specialCustomer,
                           std::shared_ptr<gc::CustomerData> customerData,
                           std::vector<PurchasableToolPtr> tools)
      : LevelData(std::move(customer), std::move(specialCustomer), std::move(customerData)),
        Tools(std::move(tools)) {}

  std::shared_ptr<PurchasableToolCustomerData> CustomerData() const {
    return CustomerDataAs<PurchasableToolCustomerData>();
  }
  void SetSelectedTools(std::vector<PurchasableToolPtr> tools) { SelectedTools = std::move(tools); }

  std::vector<PurchasableToolPtr> Tools;          ///< On the counter.
  std::vector<PurchasableToolPtr> SelectedTools;  ///< The player's choice.
};

}  // namespace gc
