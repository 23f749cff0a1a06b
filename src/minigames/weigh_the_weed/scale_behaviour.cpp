/*
 * Keeps a running weight of the tagged objects in its trigger and turns it into a verdict. The
 * job's StartScale event reaches SetScale, which sets the required weight and opens the judging.
 * Objects that enter or leave go through AddWeight, which redraws and, from the lower limit up,
 * calls Decide. That starts a delayed announcement, which raises WeighFinished.
 */
#include "minigames/weigh_the_weed/scale_behaviour.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "minigames/weigh_the_weed/weigh_weed_job.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr float kVerdictSeconds = 1;
constexpr float kSwingSeconds = 0.5f;

}  // namespace

GC_COMPONENT(ScaleBehaviour);

void ScaleBehaviour::Describe(Fields& fields) {
  fields.Add("isDigitalScale", _isDigitalScale);
  fields.Add("scaleDisplay", _scaleDisplay);
  fields.Add("weightOnLeftTag", _weightOnLeftTag);
  fields.Add("scaleArm", _scaleArm);
  fields.Add("scalePlateRight", _scalePlateRight);
  fields.Add("scalePlateLeft", _scalePlateLeft);
  fields.Add("maxArmAngle", _maxArmAngle);
}

void ScaleBehaviour::OnStart() {
  if (const auto job = Scene::Find<WeighWeedJob>()) job->StartScale.Add(this, &ScaleBehaviour::SetScale);
}

void ScaleBehaviour::SetScale(float weight) {
  _reqWeight = weight;
  _isWeighing = true;
  if (!_isDigitalScale) _weightOnLeftTag->SetText(fmt::format("{:g}", weight));
  Redraw();
}

void ScaleBehaviour::StopWaiting() {
  // A wrong verdict clears _isWeighing and a right one keeps the wait running, so this acts only
  // when nothing has been decided yet.
  if (_isWeighing && !_verdictWait.IsRunning()) Decide(false);
}

void ScaleBehaviour::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != kWeedTag) return;
  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  ++_budCount;
  AddWeight(WeightOf(other.Object()));
}

void ScaleBehaviour::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() != kWeedTag) return;
  --_budCount;
  AddWeight(-WeightOf(other.Object()));
}

void ScaleBehaviour::AddWeight(float grams) {
  // A right verdict rounds the weight, so what leaves the plate afterwards does not add up to it.
  _currentWeight = _budCount > 0 ? std::max(0.0f, _currentWeight + grams) : 0;
  Redraw();

  // For 5 grams the band runs from 4 to 6: below it nothing is decided, within it the verdict is
  // right, above it wrong.
  const float tolerance = _reqWeight / 5;
  const float weight = AsJudged(_currentWeight);
  if (_isWeighing && weight >= AsJudged(_reqWeight - tolerance))
    Decide(weight <= AsJudged(_reqWeight + tolerance));
}

// With an upper limit of 6, a digital scale takes 6.04 as 60 tenths and accepts it, while a
// balance finds it over.
float ScaleBehaviour::AsJudged(float grams) const {
  // In tenths, rounded as the display rounds them: to the nearest, halves to the even one.
  return _isDigitalScale ? static_cast<float>(std::nearbyint(double{grams} * 10)) : grams;
}

void ScaleBehaviour::Redraw() {
  if (_isDigitalScale) return _scaleDisplay->SetText(fmt::format("{:.1f}g", _currentWeight));

  // An empty plate tips the arm fully one way, the required weight levels it, and twice that tips
  // it fully the other way. At 10 degrees and 5 grams required, 2.5 grams gives 5 degrees.
  const float armAngle = Lerp(_maxArmAngle, -_maxArmAngle, InverseLerp(0, 2 * _reqWeight, _currentWeight));
  Tween::KillAll(_scaleArm);
  Tween::LocalRotate(_scaleArm, Vec3(armAngle, 0, 0), kSwingSeconds);
  for (const Ref<SceneObject>& plate : {_scalePlateRight, _scalePlateLeft}) {
    Tween::KillAll(plate);
    Tween::Rotate(plate, Quat(), kSwingSeconds);
  }
}

void ScaleBehaviour::Decide(bool isWeighOk) {
  _isWeighing = isWeighOk;  // A right verdict can still be overturned while it is pending.
  // A new decision replaces the pending one and starts the wait afresh.
  _verdictWait.Stop();
  _verdictWait = StartRoutine(AnnounceVerdict(isWeighOk));
}

Routine ScaleBehaviour::AnnounceVerdict(bool isWeighOk) {
  co_await Seconds(kVerdictSeconds);
  // From here on, buds still change the weight but no longer lead to a verdict.
  _isWeighing = false;
  if (isWeighOk) {
    _currentWeight = _reqWeight;
    Redraw();
  }
  WeighFinished.Raise(isWeighOk, _currentWeight);
}

}  // namespace gc
