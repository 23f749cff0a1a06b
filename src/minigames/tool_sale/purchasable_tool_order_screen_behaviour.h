#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/label.h"
#include "game/models/level_data.h"

namespace gc {

class PTOrderSelectionElement;

/// Goes through a customer's requests one by one, offering the pictures of each one's type. A wrong choice
/// saddens the customer and changes nothing else.
class PurchasableToolOrderScreenBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts again at the first request, without showing it. `completeCallback` follows the last choice.
  void Activate(Ref<CustomerBehaviour> customer, std::shared_ptr<PurchasableToolLevelData> levelData,
                Action<bool> completeCallback);
  void ChangeCustomerBehaviour(Ref<CustomerBehaviour> customer) { _customerBehaviour = customer; }
  void ToggleOrderScreen(bool shown) { _buttonsView->SetActive(shown); }

  /// Shows the current request and its choices.
  void SetNextRequest();
  /// Has the customer say the current request.
  void DisplayCustomerPopup();
  void SetSelectionElementsData();
  void SetTypeText();
  void CheckSelection(PurchasableToolPtr tool);

  const PurchasableToolPtr& CurrentNeed() const { return _currentNeed; }

 protected:
  void OnCreate() override { ToggleOrderScreen(false); }

 private:
  PurchasableToolType CurrentType() const { return static_cast<PurchasableToolType>(_currentNeed->type); }

  Ref<Label> _typeText;
  /// As many as each type has tools: with fewer, the one asked for might not be offered.
  std::vector<Ref<PTOrderSelectionElement>> _selectionElements;
  Ref<SceneObject> _buttonsView;

  Ref<CustomerBehaviour> _customerBehaviour;
  std::shared_ptr<PurchasableToolLevelData> _levelData;
  std::shared_ptr<PurchasableToolCustomerData> _customerData;
  PurchasableToolPtr _currentNeed;
  Action<bool> _completeCallback;
  std::size_t _orderIndex = 0;
};

}  // namespace gc
