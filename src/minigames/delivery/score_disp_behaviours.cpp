/*
 * Shows the delivery's score star by star. It listens to the job's ScoreResult and sets one timer
 * per star, each of which switches on that star's effects.
 */
#include "minigames/delivery/score_disp_behaviours.h"

#include "engine/scene/scene.h"
#include "minigames/delivery/deliver_weed_job.h"

namespace gc {

GC_COMPONENT(ScoreDispBehaviours);

void ScoreDispBehaviours::Describe(Fields& fields) {
  fields.Require("starOutlines", _starOutlines);
  fields.Require("starFills", _starFills);
  fields.Require("starFillEffects", _starFillEffects);
  fields.Require("starFailEffects", _starFailEffects);
  fields.Require("starCount", _starCount);
  fields.Add("starDelay", _starDelay);
}

void ScoreDispBehaviours::OnStart() {
  Scene::Find<DeliverWeedJob>()->ScoreResult.Add(this, &ScoreDispBehaviours::OnScoreResult);
}

void ScoreDispBehaviours::OnScoreResult(int score, int /*fail*/) {
  for (int i = 0; i < _starCount; ++i) {
    // With a score of 2, three stars and a delay of 0.25, stars 0 and 1 fill at 0 and 0.25
    // seconds, and star 2 breaks at 0.5.
    After(_starDelay * static_cast<float>(i), [this, i, score] { ShowStar(i, i < score); });
  }
}

void ScoreDispBehaviours::ShowStar(int index, bool isEarned) const {
  if (isEarned) {
    _starFills.at(index)->SetActive(true);
    _starFillEffects.at(index)->SetActive(true);
  } else {
    _starFailEffects.at(index)->SetActive(true);
    _starOutlines.at(index)->SetActive(false);
  }
}

}  // namespace gc
