#pragma once

#include <vector>

#include "minigames/customer_order/order_buttons.h"

namespace gc {

class WeedOrderScreenBehaviour;

/// The order screen's two menus: the weeds, and then the amounts. Each hides the right answer among others.
class WeedOrderScreenUiController : public Component {
 public:
  /// The smallest positive number that is not among `existingNums`, but at most `around + maxNum`.
  static int PickUniqueNum(const std::vector<int>& existingNums, int around, int maxNum);

  void Describe(Fields& fields) override;

  /// Shows the menu. Buttons for which there is no weed are hidden.
  void SetWeedMenu(const WeedPtr& neededWeed, std::vector<WeedPtr> weeds);
  /// Fills the menu, which shows once a weed is accepted.
  void SetAmountMenu(PurchaseType purchaseType, int amount);

  void OnWeedSelected(WeedPtr weed, Button& button);
  void OnAmountSelected(int amount, Button& button);
  // The verdict on the button tapped last: a refused one goes dead, and an accepted one closes its menu.
  void IsWeedOk(bool isOk);
  void IsAmountOk(bool isOk);

  // The buttons that carry the right answers; empty until the menus are set.
  Ref<SceneObject> WeedButton() const { return _weedButton; }
  Ref<SceneObject> AmountButton() const { return _amountButton; }

 private:
  Ref<SceneObject> _weedButtonHolder;
  std::vector<Ref<WeedButtonBehaviour>> _weedButtons;
  Ref<SceneObject> _amountButtonHolder;
  std::vector<Ref<AmountButtonBehavior>> _amountButtons;
  Ref<WeedOrderScreenBehaviour> _weedOrderScreenBehaviour;

  Ref<Button> _clickedButton;
  Ref<SceneObject> _weedButton;
  Ref<SceneObject> _amountButton;
};

}  // namespace gc
