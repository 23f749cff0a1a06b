#pragma once

#include <memory>
#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/models/level_data.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/props/weed_jar_behaviour.h"

namespace gc {

class OrderBubbleElement;

/// Stocks the shelves with a jar of each weed, and waits for a tap on one. It cannot fail.
class PickTheWeedJarJob : public JobBehaviour, public IHasTutorial {
 public:
  /// Raised once, just before the job completes. Whoever takes the jar over listens from its own creation.
  static inline StaticEvent<Ref<WeedJarBehaviour>> WeedJarPicked;

  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;

 private:
  std::vector<Ref<WeedJarBehaviour>> PlaceJars() const;
  void LabelJars(std::vector<Ref<WeedJarBehaviour>> jars);
  void StartPicking();
  void PressPerformed();

  Template<WeedJarBehaviour> _jarPrefab;
  std::vector<Ref<SceneObject>> _shelves;  ///< In the order they are filled.
  int _jarsOnAShelf = 4;
  float _jarHeightShelfOffset = 0.68f;
  float _jarDeepShelfOffset = 0.12f;
  float _distanceBetweenJars = 0;
  LayerMask _jarLayerMask;

  std::shared_ptr<WeedLevelData> _levelData;
  WeedPtr _neededWeed;
  Ref<WeedJarBehaviour> _requiredWeedJar;
  Ref<OrderBubbleElement> _orderReminderBubble;
};

}  // namespace gc
