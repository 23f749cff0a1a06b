#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/rewards/premium_tool.h"
#include "minigames/sort_weed/item_checker_behaviour.h"
#include "minigames/sort_weed/vacuum.h"

namespace gc {

/// Sorting: a button chooses a colour, the dragged pipe sucks up the buds of that colour, and letting go over
/// an area drops them there. It is done when both areas have all their buds.
class SortContainerJobBehaviour : public JobBehaviour, public IPremiumTool {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

  /// Makes half the buds red, and the rest green.
  static void RandomizeColors();
  void RegisterInputs();
  void UnregisterInputs();

  void PressPerformed();
  void MovePerformed();
  void PressCanceled();

  /// Whether the pipe is over either area.
  bool CheckForCorrectArea() const;
  void IncreaseCompletedArea();

  ItemSelectionType Type = ItemSelectionType::First;  ///< The chosen colour.
  bool FirstPress = false;                            ///< Until then the pipe sucks nothing.

 protected:
  void OnStart() override;

 private:
  Ref<ItemCheckerBehaviour> FindArea(ItemSelectionType type) const;
  VacuumToolBehaviour& Pipe() const { return *_vacuum->Get<VacuumToolBehaviour>(); }

  // Shown at activation.
  Ref<SceneObject> _tutorialText;
  Ref<SceneObject> _vacuum;
  Ref<SceneObject> _container;
  Ref<SceneObject> _firstButton;
  Ref<SceneObject> _secondButton;

  Ref<SceneObject> _pipeEndPoint;
  Ref<ItemCheckerBehaviour> _firstArea;  ///< Found at activation, unless content names both.
  Ref<ItemCheckerBehaviour> _secondArea;
  LayerMask _raycastIgnoreLayer;  ///< What does not hide an area from the pipe.

  Vec3 _grabOffset;  ///< From the pipe's screen point, with its depth, to the finger at the press.
  int _completedAreas = 0;
};

}  // namespace gc
