/*
 * Runs the growing job from press to result. The input handlers go through SetHeating, which keeps
 * the pressed flag, the heat effect, the vibration and the gauge in step. A coroutine reads that
 * flag in each physics step to turn and grow the plants, and copies the gauge's angle to the
 * progress bar. Either a release or the coroutine calls Finish, which shuts the input paths and,
 * after a delay, completes the job.
 */
#include "minigames/growing/growing_job_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_pointer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundations/coroutine_controller.h"
#include "game/input/input_controller.h"
#include "ui/screens/widgets/horizontal_progress_bar.h"

namespace gc {
namespace {

using Area = HeatProgressBar::Area;

constexpr float kWholeSweep = 180;
constexpr float kFadeSeconds = 1;
// Shares of the original scale, in each physics step.
constexpr float kPlantGrowth = 0.0028f;
constexpr float kBudGrowth = 0.0055f;

SceneObject& ModelOf(const SceneObject& plant) { return plant.Child(0); }

// Searches depth first through the whole tree, below tagged plants too, so plants may be nested in
// groups.
void CollectPlants(const SceneObject& parent, std::vector<Ref<SceneObject>>& plants) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child->Tag() == "Plant") plants.push_back(child);
    CollectPlants(*child, plants);
  }
}

}  // namespace

GC_COMPONENT(GrowingJobBehaviour);

void GrowingJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("plantsParent", plantsParent);
  fields.Require("heatProgressBar", _heatProgressBar);
  fields.Require("tutorialText", _tutorialText);
  fields.Require("rotator", _rotator);
  fields.Require("heatEffect", _heatEffect);
  fields.Require("grownEffect", _grownEffect);
  fields.Require("frozenEffect", _frozenEffect);
  fields.Require("burntEffect", _burntEffect);
  fields.Add("fadeColor", _fadeColor);
  fields.Add("frozenColor", _frozenColor);
  fields.Add("isNormalGameplay", _isNormalGameplay);
  fields.Add("duration", _duration);
  fields.Add("rotateSpeed", _rotateSpeed);
  fields.Add("hapticInterval", _hapticInterval);
}

void GrowingJobBehaviour::Activate() {
  _heatProgressBar->Finished = false;
  JobBehaviour::Activate();
  HorizontalProgressBar::Activate();
  _heatProgressBar->IsNormalGameplay = _isNormalGameplay;
  _heatProgressBar->Activate();

  FindPlants();
  if (!_plants.empty()) {
    // The first plant and its first bud give the scales for all of them, so the plants are
    // expected to be alike. The model needs at least one child here.
    const SceneObject& model = ModelOf(*_plants.front());
    _originalPlantScale = model.LocalScale();
    _originalBudScale = model.Child(0).LocalScale();
  }

  InputController::Take(this, {.pressed = {this, &GrowingJobBehaviour::PressPerformed},
                               .released = {this, &GrowingJobBehaviour::PressCanceled}});
  InputController::Instance()->InputStateChanged.Add(this, &GrowingJobBehaviour::OnInputStateChanged);
  StartRotating();
}

// Undoes what Activate set up: the gauge, the progress bar and the hold on the input.
void GrowingJobBehaviour::Complete(bool success) {
  _heatProgressBar->Deactivate();
  HorizontalProgressBar::Stop();
  InputController::Release(this);
  JobBehaviour::Complete(success);
}

void GrowingJobBehaviour::SwapToPremiumTool(const Template<>& objectToSwap) {
  plantsParent = ReplaceProp(*plantsParent, objectToSwap);
  plantsParent->SetParent(Object());
  plantsParent->SetLocalScale(1);
  // The list still refers to the plants of the replaced prop, so it has to be collected again.
  FindPlants();
}

void GrowingJobBehaviour::FindPlants() {
  _plants.clear();
  CollectPlants(*plantsParent, _plants);
}

void GrowingJobBehaviour::PressPerformed() {
  // A tap on a button, such as the key's, is not meant for the plants, and would burn them.
  if (_heatProgressBar->Finished || CanvasPointer::HitAt(Pointer::Position())) return;
  _tutorialText->SetActive(false);
  SetHeating(true);
}

void GrowingJobBehaviour::PressCanceled() {
  // A release counts only after a press that was accepted. Presses on a button, or ones cut short
  // when the input went off, have left the flag false.
  if (!_pressed || _heatProgressBar->Finished) return;

  const Area area = SetHeating(false);
  if (area == Area::Green) {
    Finish(true, *_grownEffect);
  } else if (_isNormalGameplay) {
    // Nothing is lost: the plants keep their size, and the next press carries on.
    _tutorialText->SetActive(true);
  } else {
    // Blue means too cold; any other area that is not green counts as burnt.
    FadePlants(area == Area::Blue ? _frozenColor : _fadeColor);
    Finish(false, area == Area::Blue ? *_frozenEffect : *_burntEffect);
  }
}

void GrowingJobBehaviour::OnInputStateChanged(bool isOn) {
  if (isOn) {
    StartRotating();
  } else {
    // Clears the pressed flag without judging the area, so losing the input in mid-press neither
    // succeeds nor fails.
    SetHeating(false);
    StopRotating();
    _tutorialText->SetActive(true);
  }
}

Area GrowingJobBehaviour::SetHeating(bool isOn) {
  _pressed = isOn;
  _heatEffect->SetActive(isOn);
  if (isOn) {
    _pulse.Start(VibrationIntensity::Soft, _hapticInterval);
  } else {
    _pulse.Stop();
  }
  return _heatProgressBar->ToggleState(isOn);
}

void GrowingJobBehaviour::StartRotating() {
  // The key holds the instance id, so each job has its own routine, and the check keeps a second
  // one from doubling the speed of growth.
  if (!CoroutineController::IsCoroutineRunning(RotateRoutineKey()))
    CoroutineController::StartCoroutine(RotateRoutine(), RotateRoutineKey());
}

void GrowingJobBehaviour::StopRotating() const {
  if (CoroutineController::IsCoroutineRunning(RotateRoutineKey()))
    CoroutineController::StopCoroutine(RotateRoutineKey());
}

Routine GrowingJobBehaviour::RotateRoutine() {
  // The loop has no exit of its own; StopRotating ends it by key, from Finish or when the input
  // goes off.
  for (;;) {
    co_await NextPhysicsStep();
    if (_pressed) {
      _rotator->Rotate(kUp * (Clock::kPhysicsStep * _rotateSpeed));
      GrowPlants();
    }

    // Also with the finger up: the input may have gone off just as the arrow reached its end.
    const float progress = _heatProgressBar->Angle() / kWholeSweep;
    // An angle of 90 out of 180 fills half the bar.
    HorizontalProgressBar::UpdateValue(progress);
    if (progress >= 1) {
      _tutorialText->SetActive(false);
      Finish(true, *_grownEffect);
    }
  }
}

void GrowingJobBehaviour::GrowPlants() const {
  for (const Ref<SceneObject>& plant : _plants) {
    SceneObject& model = ModelOf(*plant);
    // Adds a share of the original scale, not of the present one, so growth is even and does not
    // compound. After 100 steps a plant that began at scale 1 is at 1.28. Its buds reach 1.55 of
    // their own scale, and as children of the model they also grow with it, to about 1.98 overall.
    model.SetLocalScale(model.LocalScale() + _originalPlantScale * kPlantGrowth);
    for (const Ref<SceneObject>& bud : model.Children())
      bud->SetLocalScale(bud->LocalScale() + _originalBudScale * kBudGrowth);
  }
}

void GrowingJobBehaviour::FadePlants(Color color) const {
  for (const Ref<SceneObject>& plant : _plants) {
    const Ref<MeshRenderer> renderer = ModelOf(*plant).Get<MeshRenderer>();
    Tween::MaterialColor(renderer, renderer->GetMaterial(), color, kFadeSeconds);
    plant->Get<Animator>()->SetTrigger("Fade");
    for (const Ref<SceneObject>& bud : ModelOf(*plant).Children()) bud->Destroy();
  }
}

void GrowingJobBehaviour::Finish(bool success, SceneObject& effect) {
  // Dropped first, so that input going off or on during the wait can neither restart the rotation
  // nor bring the hint back.
  InputController::Instance()->InputStateChanged.RemoveAll(this);
  SetHeating(false);
  StopRotating();
  // From here PressPerformed ignores new presses, so the result cannot change before Complete
  // runs.
  _heatProgressBar->Finished = true;
  effect.SetActive(true);
  AfterScaled(_duration, [this, success] { Complete(success); });
}

}  // namespace gc
