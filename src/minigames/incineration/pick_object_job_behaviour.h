#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "game/jobs/job_behaviour.h"
#include "game/rewards/premium_tool.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/incineration/burnable_item_behaviour.h"

namespace gc {

class ScoreBoardElement;

/// Feeds the belt, and throws what is tapped into the furnace until enough broken things have burned. It
/// cannot fail.
class PickObjectJobBehaviour : public JobBehaviour, public IHasTutorial, public IPremiumTool {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }
  /// It takes the place of the first of the weeds.
  void SwapToPremiumTool(const Template<>& objectToSwap) override { _weeds.at(0) = objectToSwap; }

  /// `curveResolution` points at even steps of t, from the first position to one step short of the end.
  static std::vector<Vec3> CalculateQuadraticBezierCurve(int curveResolution, Vec3 firstPos, Vec3 midPos,
                                                         Vec3 endPos);
  static Vec3 CalculateQuadraticBezierPoint(float t, Vec3 firstPos, Vec3 midPos, Vec3 endPos);

 protected:
  void OnUpdate() override;

 private:
  Routine SpawnRoutine();
  std::string SpawnKey() const { return fmt::format("SpawnRoutine{}", InstanceId()); }
  void Spawn() const;
  void OnLeftClickDown();
  void OnLeftClickUp() { _currentItem = nullptr; }
  void Throw(SceneObject& object) const;
  void OnItemBurned(bool broken);
  void OnItemDestroyed() {}
  /// These two are about the items' events, not the finger.
  void RegisterInputs();
  void UnregisterInputs();
  void FillTutorialData();

  Ref<ScoreBoardElement> _scoreBoard;
  Ref<ParticleSystem> _particle;  ///< The furnace's flare.
  Ref<SceneObject> _spawnPoint;
  float _spawnInterval = 1.5f;  ///< Seconds.
  int _weedsToWin = 10;
  std::vector<Template<>> _items;
  std::vector<Template<>> _weeds;
  Ref<SceneObject> _endPoint;
  float _spawnRange = 0;  ///< To either side of the spawn point.

  std::optional<TutorialData> _tutorialData;
  int _burnedWeed = 0;
  Ref<BurnableItemBehaviour> _currentItem;
};

}  // namespace gc
