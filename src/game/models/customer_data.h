/*
 * Describes what each kind of customer wants, as structs that extend a common purchase type and
 * amount. The level loaders fill them in and pass them on in the level data. The identity card can
 * also be described to content, through its own `Describe`.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/models/purchasable_tool.h"
#include "game/models/weed.h"

namespace gc {

/// What a customer has come for.
struct CustomerData {
  explicit CustomerData(gc::PurchaseType purchaseType = gc::PurchaseType::Roll, int purchaseAmount = 0)
      : PurchaseType(purchaseType), PurchaseAmount(purchaseAmount) {}
  // Lets a derived struct be deleted through a `CustomerData` pointer with its strings and lists
  // released.
  virtual ~CustomerData() = default;

  // Within the struct the plain name now means this member, so the type has to be written with
  // `gc::`; `RollType` below works the same way.
  gc::PurchaseType PurchaseType;
  int PurchaseAmount;
};

struct WeedCustomerData : CustomerData {
  WeedCustomerData(WeedPtr need, int purchaseAmount, gc::PurchaseType purchaseType,
                   gc::RollType rollType = gc::RollType::Joint)
      : CustomerData(purchaseType, purchaseAmount), Need(std::move(need)), RollType(rollType) {}

  WeedPtr Need;
  gc::RollType RollType;
};

/// Someone at the age check.
struct CasualCustomerData : CustomerData {
  enum class Sex { Male, Female };

  CasualCustomerData(int age, std::string name, std::string surname)
      : Age(age), Name(std::move(name)), Surname(std::move(surname)) {}

  int Age;
  std::string Name;
  std::string Surname;
};

struct IdCardCustomerData : CustomerData {
  IdCardCustomerData() = default;
  IdCardCustomerData(std::string name, std::string surname, Asset<Sprite> picture)
      : Name(std::move(name)), Surname(std::move(surname)), Picture(std::move(picture)) {}

  void Describe(Fields& fields) {
    fields.Add("name", Name);
    fields.Add("surname", Surname);
    fields.Add("picture", Picture);
  }

  std::string Name;
  std::string Surname;
  Asset<Sprite> Picture;
};

struct PurchasableToolCustomerData : CustomerData {
  // The amount is 1 however many tools are needed: two entries in `Needs` still give a
  // `PurchaseAmount` of 1.
  explicit PurchasableToolCustomerData(std::vector<PurchasableToolPtr> needs)
      : CustomerData(gc::PurchaseType::PurchasableTool, 1), Needs(std::move(needs)) {}

  std::vector<PurchasableToolPtr> Needs;
};

}  // namespace gc
