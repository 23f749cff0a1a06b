#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"

namespace gc {

/// Each names a state of the hand's animator.
enum class TutorialHandAnimation {
  Tap,
  SwipeVertical,
  SwipeHorizontal,
  CardDrag,
  RollTipDrag,
  SwipeContinuously,
  SwipeBottomToTop,
  ShortBottomToTopSwipe
};

enum class TutorialTextPosition { Top, Bottom };

/// A hint: a line of text, and a hand that shows the gesture.
struct TutorialData {
  std::string TutorialText;
  std::vector<Vec3>
      TutorialSpritePositions;  ///< Where the hand is in the world at each step; the last one stays.
  TutorialHandAnimation Animation = TutorialHandAnimation::Tap;
  float TextPosition = 0;          ///< Canvas units above the middle of the screen.
  bool HasPositionOffset = false;  ///< Lowers the hand a little.
};

/// Whether the hint ends, and else what it waits for, hidden, before its next step (which may be nothing).
using TutorialStateChange = Event<bool, std::function<bool()>>;

/// A job with a hint, which shows the first time that its minigame is played.
class IHasTutorial {
 public:
  virtual ~IHasTutorial() = default;

  /// Asked when the hint starts and again at each step. Nothing means no hint.
  virtual std::optional<TutorialData> GetTutorialData() const = 0;

  /// The job wants its hint now. It is heard once, and only after the base class's `Activate`.
  Event<> ActivateTutorial;
  TutorialStateChange ChangeTutorialState;

  void EndHint() { ChangeTutorialState.Raise(true, nullptr); }
  void NextHintStep() { ChangeTutorialState.Raise(false, nullptr); }
  /// `condition` may work on the job: it is not asked any more once that has completed.
  void HideHintUntil(std::function<bool()> condition) {
    ChangeTutorialState.Raise(false, std::move(condition));
  }
};

}  // namespace gc
