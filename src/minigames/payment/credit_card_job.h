#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

/// Payment by card: the card follows the finger until it reaches the terminal's slot, and then slides in.
class CreditCardJob : public JobBehaviour, public IHasTutorial {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

 private:
  void MovePerformed();
  void SlideIn(const SceneObject& slot);

  Ref<SceneObject> _cardTouch;       ///< The card. One named "ClassicCard" does not follow the finger.
  Ref<SceneObject> _cardTouchPoint;  ///< Marks where the card is to go.
  Ref<SceneObject> _cardMovePlane;   ///< Holds what the card rides on, and the slot, tagged "CardOkPos".
  LayerMask _cardSystem;             ///< The layers of those two.

  std::optional<TutorialData> _tutorialData;
  bool _tutorialActivated = false;  ///< The hint has come up, and no drag has put it away yet.
  bool _tutorialFinished = false;
};

}  // namespace gc
