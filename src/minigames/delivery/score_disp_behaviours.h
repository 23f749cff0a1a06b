#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gc {

/// The delivery's stars, which fill or break one after the other.
class ScoreDispBehaviours : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void OnScoreResult(int score, int fail);
  void ShowStar(int index, bool isEarned) const;

  // One of each for every star.
  std::vector<Ref<SceneObject>> _starOutlines;
  std::vector<Ref<SceneObject>> _starFills;
  std::vector<Ref<SceneObject>> _starFillEffects;
  std::vector<Ref<SceneObject>> _starFailEffects;
  int _starCount = 0;
  float _starDelay = 0.25f;  ///< Real seconds from one to the next.
};

}  // namespace gc
