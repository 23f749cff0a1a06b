#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

class JobBehaviour;
class Label;
class MinigameBehaviour;
class CanvasRect;

/// Shows the hints of jobs, and remembers which minigames need none any more.
class TutorialController : public Component {
 public:
  /// A hint has come up.
  static inline StaticEvent<> TutorialStarted;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void SetUp();
  void JobBehaviourOnActivated(JobBehaviour& job);
  void JobBehaviourOnCompleted(JobBehaviour& job, bool success);
  void OnMinigameCompleted(MinigameBehaviour& minigame, bool success);

  void OnTutorialActivated();
  Routine WaitForView();
  void ActivateTutorial();
  void OnTutorialStateChange(bool finish, std::function<bool()> predicate);
  Routine WaitForPredicate(std::function<bool()> predicate);
  void TutorialStep();
  void EndTutorial();

  void Show(bool shown) const;
  void Present(const TutorialData& hint) const;

  Ref<Label> _tutorialText;
  Ref<CanvasRect> _tutorialIcon;  ///< The hand; its animator is among its children.
  float _yOffset = -50;           ///< Canvas units, for hints that ask for it.

  Ref<IHasTutorial> _currentJobWithTutorial;
  std::optional<TutorialData> _currentTutorialData;
  int _currentTutorialState = 0;
  RoutineHandle _viewWait;
  RoutineHandle _waiterCoroutine;
};

}  // namespace gc
