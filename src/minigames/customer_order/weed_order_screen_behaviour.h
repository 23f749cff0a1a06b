#pragma once

#include <memory>

#include "game/models/level_data.h"

namespace gc {

class TakeOrderJob;
class WeedOrderScreenUiController;

/// Judges what the player enters on the order screen. A level that allows a wrong order takes any pick and
/// announces it; a strict one refuses a wrong weed, and fails the job at a wrong amount.
class WeedOrderScreenBehaviour : public Component {
 public:
  Event<WeedPtr> WeedOrderSelected;
  Event<int> AmountOrderSelected;

  void Describe(Fields& fields) override;

  /// Opens the menus. Does nothing unless the level sells weed.
  void StartOrderTake(std::shared_ptr<LevelData> levelData, CustomerBehaviour& customer);
  // True when the pick is accepted.
  bool CheckWeedSelection(const WeedPtr& selected);
  bool CheckAmountSelection(int selected);

  Ref<WeedOrderScreenUiController> GetWeedOrderScreenUiController() const {
    return _weedOrderScreenUiController;
  }

 protected:
  void OnCreate() override;

 private:
  Ref<WeedOrderScreenUiController> _weedOrderScreenUiController;  ///< Without one, the scene's.
  Ref<TakeOrderJob> _takeOrderJob;
  Ref<SceneObject> _screenBlocker;  ///< Covers the screen until an order starts.

  std::shared_ptr<WeedLevelData> _levelData;
  Ref<CustomerBehaviour> _customerBehaviour;
};

}  // namespace gc
