/*
 * Shows progress towards a goal as text, with a picture that can be swapped for a premium tool's.
 */
#include "ui/screens/widgets/score_board_element.h"

namespace gc {

GC_COMPONENT(ScoreBoardElement);

void ScoreBoardElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("targetObjectImage", _targetObjectImage);
  fields.Require("progressText", _progressText);
  fields.Require("scoreBoardParent", _scoreBoardParent);
}

void ScoreBoardElement::Activate(int winNumber) {
  // Set before `UpdateProgress`, which prints it: a goal of 5 gives "0/5".
  _winCount = winNumber;
  UpdateProgress(0);
  _scoreBoardParent->SetActive(true);
}

void ScoreBoardElement::UpdateProgress(int currentProgress) {
  _progressText->SetText(fmt::format("{}/{}", currentProgress, _winCount));
}

void ScoreBoardElement::SwapToPremiumTool(const Template<>& objectToSwap) {
  _targetObjectImage->SetSprite(objectToSwap->Get<CanvasImage>()->GetSprite());
}

}  // namespace gc
