#pragma once

#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/rewards/premium_tool.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/match/match_box_behaviour.h"
#include "minigames/match/selectible_item_behaviour.h"

namespace gc {

/// Matching: items are dragged to a box with two slots. A pair sinks into it, and an odd one is thrown back.
class TidyAroundJob : public JobBehaviour, public IHasTutorial, public IPremiumTool {
 public:
  /// What is in the box's two slots.
  struct Slots {
    Ref<SelectibleItemBehaviour> left;
    Ref<SelectibleItemBehaviour> right;
  };

  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

  /// Takes an item that was let go at the box.
  void PutOnSide(SelectibleItemBehaviour& item);
  Routine ThrowBack(Ref<SelectibleItemBehaviour> item);
  /// Swallows the pair in the slots.
  void Collect();
  void SetEmpty() { Sides = {}; }

  /// Where an item's origin is when it stands on `position`.
  static Vec3 FinalPosition(Vec3 position, const SelectibleItemBehaviour& item);
  static void DisableRenderers(const SceneObject& object);

  void RegisterInputs();
  void UnregisterInputs();
  void FillTutorialData();

  Ref<MatchBoxBehaviour> MatchBox;
  Slots Sides;
  Vec3 ItemHoldPoint;  ///< Where the held item is heading.

 private:
  void PressPerformed();
  void MovePerformed();
  void PressCanceled();
  /// Moves the hold point under the finger; false when that is off the surface.
  bool AimHoldPoint();
  void Swallow(Ref<SceneObject> left, Ref<SceneObject> right);
  void OnPairSunk(SceneObject& left, SceneObject& right);

  Ref<SceneObject> _tutorialText;  ///< Hidden at the first press.

  std::vector<Ref<SelectibleItemBehaviour>> _allItems;
  Ref<SelectibleItemBehaviour> _currentItem;
  bool _hasEnteredDragArea = false;  ///< The finger that holds it has been where a drag may go.
  std::optional<TutorialData> _tutorialData;
  bool _isCollecting = false;
};

}  // namespace gc
