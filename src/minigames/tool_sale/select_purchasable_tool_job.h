#pragma once

#include <memory>
#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/models/level_data.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

class OrderBubbleElement;

/// Has the player tap the ordered tools on the shelf. Every tap on a tool, right or wrong, uses up one place
/// in the order; the delivery judges the picks.
class SelectPurchasableToolJob : public JobBehaviour {
 public:
  static inline StaticEvent<const std::vector<PurchasableToolPtr>&> PurchasableToolSelectionCompleted;

  /// Raised as a job with a hint would, but this one has none.
  Event<> ActivateTutorial;
  TutorialStateChange ChangeTutorialState;

  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;

  const std::vector<PurchasableToolPtr>& SelectedTools() const { return _selectedTools; }
  /// The one that the bubble shows; none once the order is full.
  PurchasableToolPtr NextTool() const {
    return _remainingOrders.empty() ? nullptr : _remainingOrders.front();
  }

 private:
  void StockShelf() const;
  void StartPicking();
  void PressPerformed();
  void Select(SceneObject& model);

  LayerMask _purchasableToolLayerMask;
  Ref<SceneObject> _toolDestinationOnSelect;
  std::vector<Ref<PurchasableToolBehaviour>> _purchasableTools;  ///< Each is named after its tool.
  Ref<OrderBubbleElement> _orderBubble;

  std::shared_ptr<PurchasableToolLevelData> _levelData;
  std::vector<PurchasableToolPtr> _remainingOrders;
  std::vector<PurchasableToolPtr> _selectedTools;
};

}  // namespace gc
