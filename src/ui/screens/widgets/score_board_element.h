#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "game/rewards/premium_tool.h"

namespace gc {

/// Counts towards a goal, as "3/5", beside a picture of what is counted.
class ScoreBoardElement : public Component, public IPremiumTool {
 public:
  void Describe(Fields& fields) override;

  /// Shows the board, at nought.
  void Activate(int winNumber);
  void UpdateProgress(int currentProgress);
  /// Hides the board.
  void Dispose() { _scoreBoardParent->SetActive(false); }

  /// Takes the picture of the `CanvasImage` on the template's root.
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

 private:
  Ref<CanvasImage> _targetObjectImage;
  Ref<Label> _progressText;
  Ref<SceneObject> _scoreBoardParent;
  int _winCount = 0;
};

}  // namespace gc
