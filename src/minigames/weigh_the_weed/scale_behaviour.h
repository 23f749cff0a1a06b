#pragma once

#include "engine/canvas/label.h"
#include "engine/physics/physics.h"

namespace gc {

/// A digital scale or a balance. It adds up the buds in its trigger and, once it is told what is required,
/// gives one verdict: right when the weight has been within a fifth of that for a second, wrong when it goes
/// over. A right verdict shows, and reports, exactly what was required.
class ScaleBehaviour : public Component, public TriggerListener {
 public:
  static constexpr float WeedScaleToWeightRatio = 0.1f;
  /// In grams. It goes by the bud's size.
  static float WeightOf(const SceneObject& bud) { return Length(bud.LocalScale()) * WeedScaleToWeightRatio; }

  /// The verdict and the weight, which after a right one is exactly what was required.
  Event<bool, float> WeighFinished;

  void Describe(Fields& fields) override;

  /// Starts judging against `weight`.
  void SetScale(float weight);
  /// Nothing more will come: a plate that is still too light is judged wrong.
  void StopWaiting();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnStart() override;

 private:
  void AddWeight(float grams);
  /// A digital scale judges the weight that it shows, so that a reading at the end of the band gets the
  /// verdict that it reads as; a balance judges the weight itself.
  float AsJudged(float grams) const;
  void Redraw();
  void Decide(bool isWeighOk);
  Routine AnnounceVerdict(bool isWeighOk);

  bool _isDigitalScale = false;
  Ref<Label> _scaleDisplay;  ///< A digital scale has only this; a balance has the rest.
  Ref<Label> _weightOnLeftTag;
  Ref<SceneObject> _scaleArm;  ///< Tips about its x axis.
  Ref<SceneObject> _scalePlateRight;
  Ref<SceneObject> _scalePlateLeft;
  float _maxArmAngle = 10;  ///< Degrees.

  float _reqWeight = 0;
  float _currentWeight = 0;
  int _budCount = 0;
  bool _isWeighing = false;
  RoutineHandle _verdictWait;
};

}  // namespace gc
