#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "minigames/sort_weed/vacuumable_item_behaviour.h"

namespace gc {

/// The pipe. It lies below the sorting job, and its first child is where the buds gather.
class VacuumToolBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Sucks a bud up, if it is of the chosen colour and not sorted yet.
  void HandleVacuum(VacuumableItemBehaviour& item) const;
  /// Shows the chosen colour.
  void ChangeSelectionType(ItemSelectionType type) const;
  /// Drops the buds one by one, the lowest first.
  void Release();
  /// Those that have not dropped yet stay.
  void StopRelease() { _canRelease = false; }

 protected:
  void OnCreate() override;

 private:
  Routine ReleaseRoutine(std::vector<Ref<VacuumableItemBehaviour>> items);

  Ref<MeshRenderer> _renderer;  ///< Its own, unless content names another.
  int _materialIndex = 0;       ///< The slot that shows the colour.
  Asset<Material> _pipeFirstMat;
  Asset<Material> _pipeSecondMat;

  bool _canRelease = false;
};

/// The trigger under the pipe, whose child it is.
class VacuumIndicatorBehaviour : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
};

/// Chooses a colour. Its first child is the cap.
class VacuumButtonBehaviour : public Component {
 public:
  enum class ButtonColor { Green, Red };

  void Describe(Fields& fields) override;
  void Press() const;

  ButtonColor color = ButtonColor::Green;
};

}  // namespace gc
