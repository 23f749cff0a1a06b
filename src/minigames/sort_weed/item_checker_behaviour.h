#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "minigames/sort_weed/vacuumable_item_behaviour.h"

namespace gc {

class SortContainerJobBehaviour;

/// Where the buds of one colour belong: a trigger box the size of its object's scale. A bud counts once it
/// has entered, even if it bounces out again.
class ItemCheckerBehaviour : public Component, public TriggerListener {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

  /// Once the buds have their colours.
  void Initialize(SortContainerJobBehaviour& job);
  void FindObjectsInsideBox();
  /// Tells the job, once, when all its buds have come.
  void Check();

  ItemSelectionType Type = ItemSelectionType::First;

 private:
  void Admit(VacuumableItemBehaviour& item);

  Ref<SortContainerJobBehaviour> _job;
  std::vector<Ref<VacuumableItemBehaviour>> _itemsInsideBox;
  int _maxItemCount = 0;
  bool _done = false;
};

}  // namespace gc
