#pragma once

#include <memory>
#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/models/level_data.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/props/weed_jar_behaviour.h"
#include "ui/screens/widgets/horizontal_scale_bar.h"

namespace gc {

class ScaleBehaviour;

/// Carries the picked jar over the scale and opens it. It tilts for as long as the finger is down, and the
/// job ends with the scale's verdict, which only a strict level can fail by.
class WeighWeedJob : public JobBehaviour, public IHasTutorial {
 public:
  /// The required weight, and the weight that has left the jar.
  static inline auto& UpdateProgress = HorizontalScaleBar::UpdateProgress;
  Event<float> StartScale;         ///< With the required weight.
  Event<float> WeighedWeedAmount;  ///< With the weight at the verdict.

  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;

  /// Whether holding tilts the jar yet.
  bool IsJarOpen() const { return _takeInput; }
  /// What has left the jar, wherever it landed.
  float PouredWeight() const { return _currentWeight; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void TakeJar();
  void OpenJar();
  void PressPerformed();
  void PressCanceled();
  void OnBudLeftJar(SceneObject& bud);
  void OnWeighFinished(bool isWeighOk, float weight);
  float RequiredWeight() const { return static_cast<float>(_levelData->CustomerData()->PurchaseAmount); }

  Ref<SceneObject> _weedWeighStartPoint;  ///< Where the jar is carried to.
  Ref<SceneObject>
      _weedWeighSpillPoint;  ///< Turned as the open jar rests. The job's own object is not turned.

  std::shared_ptr<WeedLevelData> _levelData;
  Ref<ScaleBehaviour> _scaleBehaviour;
  Ref<WeedJarBehaviour> _pickedJar;
  std::vector<Ref<SceneObject>> _unpouredBuds;
  float _currentWeight = 0;
  bool _userTouching = false;
  bool _takeInput = false;
};

}  // namespace gc
