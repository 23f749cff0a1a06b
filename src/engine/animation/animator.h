#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/layer_player.h"

namespace gc {

class HumanoidRig;

/// Plays clips on its object and all below it, in scaled time. See docs/animation.md.
///
/// An unknown state, layer or parameter, or a parameter of another type, is an `EngineError` that names it.
/// Switched off and on again it starts over, with its parameters kept; at speed 0 it stays where it was put.
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  /// A trigger stays set until a transition has used it.
  void SetTrigger(std::string_view name);

  /// Cuts to a state, and shows it at once at that fraction of its length. To scrub, set the speed to 0.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// The state entered last, also while it is still fading in.
  const std::string& CurrentState(int layer = 0);

  void SetLayerWeight(int layer, float weight);

  float Speed() const { return _speed; }
  /// Below 0 counts as 0.
  void SetSpeed(float speed) { _speed = speed; }

  /// The rig on the same object; empty unless the figure is humanoid.
  Ref<HumanoidRig> Rig() const;

  /// Raised with an event's name when a playing clip passes it, once the pose of that frame stands.
  Event<std::string_view> EventFired;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Every operation calls this first, since other components may use it before its creation hook.
  void Prepare();
  LayerPlayer& LayerAt(int layer);
  float& Parameter(std::string_view name, AnimatorController::ParameterType type);
  void Step();
  void TakeTransitions();
  void ShowPose();

  Asset<AnimatorController> _controller;
  Asset<AnimationClip> _clip;  ///< In place of a controller, for one clip that simply plays.
  float _speed = 1;

  Asset<AnimatorController> _running;
  std::vector<float> _parameters;
  std::vector<LayerPlayer> _layers;
  PoseBinding _binding;
  ChannelValues _pose;
  Ref<HumanoidRig> _rig;
};

}  // namespace gc
