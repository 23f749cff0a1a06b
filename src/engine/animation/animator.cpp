/*
 * Drives a figure's pose from a controller's layers. While enabled it runs once in each animation
 * phase: transitions first, then time, pose and the rig's pass, and events last. Setters only
 * store parameter values, which the next step's transitions read, whereas Play changes the pose at
 * once. Layers and parameters are set up on first use.
 */
#include "engine/animation/animator.h"

#include "engine/animation/humanoid_rig.h"
#include "engine/core/frame.h"

namespace gc {

GC_COMPONENT(Animator);

using ParameterType = AnimatorController::ParameterType;

void Animator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("controller", _controller);
  fields.Add("clip", _clip);
  fields.Add("speed", _speed);
  fields.AfterRead([this] {
    // Equal means both are given or both are missing, and either is refused.
    if (static_cast<bool>(_controller) == static_cast<bool>(_clip))
      Fail("expected either 'controller' or 'clip'");
  });
}

void Animator::SetBool(std::string_view name, bool value) { Parameter(name, ParameterType::Bool) = value; }

void Animator::SetInteger(std::string_view name, int value) {
  // All parameters are stored as floats, which hold whole numbers exactly up to 16,777,216.
  Parameter(name, ParameterType::Int) = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) { Parameter(name, ParameterType::Float) = value; }

void Animator::SetTrigger(std::string_view name) { Parameter(name, ParameterType::Trigger) = 1; }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // Must come first: it prepares the animator and checks the range, and the next line indexes the
  // layers without a check.
  LayerPlayer& player = LayerAt(layer);
  const std::optional<int> index = _running->layers[layer].FindState(state);
  if (!index) Fail("the animator of '{}' has no state '{}' on layer {}", Object().Path(), state, layer);

  player.Play(*index, normalizedTime);
  ShowPose();
}

const std::string& Animator::CurrentState(int layer) { return LayerAt(layer).State().name; }

void Animator::SetLayerWeight(int layer, float weight) { LayerAt(layer).SetWeight(weight); }

Ref<HumanoidRig> Animator::Rig() const { return Get<HumanoidRig>(); }

void Animator::OnCreate() { Prepare(); }

void Animator::OnEnable() {
  Frame::On(FramePhase::Animation).Add(this, &Animator::Step);
  // Shows the pose now instead of leaving the old one until the next step.
  ShowPose();
}

void Animator::OnDisable() {
  Frame::On(FramePhase::Animation).Remove(this, &Animator::Step);
  if (_speed <= 0) return;
  // Rewinds the layers but shows nothing; the pose changes when OnEnable runs.
  for (LayerPlayer& layer : _layers) layer.Play(0, 0);
}

void Animator::Prepare() {
  if (_running) return;
  if (!_controller && !_clip) Fail("the animator of '{}' has nothing to play", Object().Path());

  // A lone clip is wrapped in a controller, so the rest of the class handles a single form. Once
  // `_running` is set, later calls return at once.
  _running = _controller ? _controller : AnimatorController::Playing(_clip);
  // Every parameter starts at 0, which for a Bool or a Trigger means not set.
  _parameters.resize(_running->parameters.size());
  for (const AnimatorController::Layer& layer : _running->layers)
    _layers.emplace_back(layer, _binding, Object());
  _rig = Rig();
}

LayerPlayer& Animator::LayerAt(int layer) {
  Prepare();
  if (layer < 0 || layer >= std::ssize(_layers))
    Fail("the animator of '{}' has no layer {}", Object().Path(), layer);
  return _layers[layer];
}

float& Animator::Parameter(std::string_view name, ParameterType type) {
  Prepare();
  const std::optional<int> index = _running->FindParameter(name);
  if (!index || _running->parameters[*index].type != type) {
    Fail("the animator of '{}' has no {} parameter '{}'", Object().Path(), EnumName(type), name);
  }
  return _parameters[*index];
}

void Animator::Step() {
  if (!IsActiveAndEnabled() || IsDoomed()) return;

  TakeTransitions();
  std::vector<std::string> events;
  // A negative speed is held at 0, so time never runs backwards. At speed 0.5, a frame of 0.02
  // seconds advances the layers by 0.01.
  for (LayerPlayer& layer : _layers) layer.Advance(Clock::Delta() * std::max(0.0f, _speed), events);
  ShowPose();
  if (_rig) _rig->RunIkPass();

  // Raised from a local list after the layers are done, so a handler may call Play. A handler may
  // also doom this object, hence the check before each event.
  for (const std::string& event : events) {
    if (!IsDoomed()) EventFired.Raise(event);
  }
}

void Animator::TakeTransitions() {
  // Every layer sees a trigger before it is used up.
  std::vector<int> usedTriggers;
  for (LayerPlayer& layer : _layers) {
    const AnimatorController::Transition* taken = layer.TakeTransition(_parameters);
    if (!taken) continue;
    for (const AnimatorController::Condition& condition : taken->conditions) {
      const bool isTrigger = _running->parameters[condition.parameter].type == ParameterType::Trigger;
      // Only triggers of a transition that was taken are used up; others stay set. Two layers may
      // list the same one, and clearing it twice does no harm.
      if (isTrigger) usedTriggers.push_back(condition.parameter);
    }
  }
  for (const int trigger : usedTriggers) _parameters[trigger] = 0;
}

void Animator::ShowPose() {
  // The rig's changes are taken back before the new pose is written. Only Step runs the pass
  // again, so a pose shown by Play or OnEnable goes without it until then.
  if (_rig) _rig->UndoIkPass();
  // Starts from the rest pose each time, so nothing of the previous frame's blend carries over.
  // Layers are then blended in order, later ones over earlier ones.
  _pose = _binding.Rest();
  for (LayerPlayer& layer : _layers) layer.BlendInto(_pose);
  _binding.Apply(_pose);
}

}  // namespace gc
