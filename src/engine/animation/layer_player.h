#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_binding.h"

namespace gc {

/// Runs one layer of an animator: which state it is in, how far, and what is still fading out.
class LayerPlayer {
 public:
  /// `layer` must outlive it.
  LayerPlayer(const AnimatorController::Layer& layer, PoseBinding& binding, SceneObject& root);

  /// The state entered last, also while it is still fading in.
  const AnimatorController::State& State() const { return _layer->states[_playing.back().state]; }
  /// Counts on past 1. A still pose is always at 1.
  float NormalizedTime() const;

  void SetWeight(float weight) { _weight = Clamp01(weight); }

  /// Cuts to a state. The next `Advance` leaves it there, so that this very pose is drawn.
  void Play(int state, float normalizedTime);
  /// Takes the first transition that applies, and returns it; null when none does.
  const AnimatorController::Transition* TakeTransition(std::span<const float> parameters);
  /// Appends the events that the current state passes.
  void Advance(float seconds, std::vector<std::string>& events);
  /// Lays what its clips drive over `pose`, by its weight.
  void BlendInto(ChannelValues& pose);

 private:
  struct Playing {
    float Share() const { return faded >= fadeSeconds ? 1 : SmoothStep(faded / fadeSeconds); }

    int state = 0;
    double seconds = 0;
    float fadeSeconds = 0;
    float faded = 0;
  };

  const AnimatorController::Layer* _layer;
  std::vector<std::vector<int>> _poseIndices;  ///< For each state, where each track of its clip goes.
  std::vector<Playing> _playing{1};            ///< Each fades in over all before it.
  float _weight;
  bool _isHeld = false;
  ChannelValues _sampled;
  ChannelValues _mixed;
};

}  // namespace gc
