/*
 * Plays one layer as a stack of clips, each fading in over those before it. The last entry of
 * `_playing` is the current state: `Play` and `TakeTransition` set it, `Advance` moves every clock
 * and drops what can no longer be seen, and `BlendInto` mixes the rest into a pose. The stack is
 * never empty, and the methods rely on that.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <utility>

namespace gc {
namespace {

void Blend(ChannelValues& pose, const ChannelValues& toward, float share) {
  for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = glm::mix(pose[i], toward[i], share);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController::Layer& layer, PoseBinding& binding, SceneObject& root)
    : _layer(&layer), _weight(layer.weight) {
  for (const AnimatorController::State& state : layer.states) {
    std::vector<int>& indices = _poseIndices.emplace_back();
    // Kept in track order, because `BlendInto` walks tracks and indices side by side.
    for (const auto& track : state.clip->Tracks()) indices.push_back(binding.Bind(track.property, root));
  }
}

float LayerPlayer::NormalizedTime() const {
  const float length = State().clip->Length();
  return length > 0 ? static_cast<float>(_playing.back().seconds / length) : 1;
}

void LayerPlayer::Play(int state, float normalizedTime) {
  // Replaces the whole stack, so running fades end at once. With no fade time the new entry has a
  // full share.
  _playing = {
      {.state = state, .seconds = std::max(0.0f, normalizedTime) * _layer->states[state].clip->Length()}};
  _isHeld = true;
}

const AnimatorController::Transition* LayerPlayer::TakeTransition(std::span<const float> parameters) {
  const auto holds = [&](const auto& condition) {
    return condition.HoldsFor(parameters[condition.parameter]);
  };
  for (const AnimatorController::Transition& transition : _layer->transitions) {
    // Only the newest state counts, even while older ones are still fading out.
    if (std::ranges::count(transition.from, _playing.back().state) > 0 &&
        NormalizedTime() >= transition.after && std::ranges::all_of(transition.conditions, holds)) {
      _playing.push_back({.state = transition.to, .fadeSeconds = transition.fade});
      return &transition;
    }
  }
  return nullptr;
}

void LayerPlayer::Advance(float seconds, std::vector<std::string>& events) {
  if (std::exchange(_isHeld, false)) return;

  const double before = _playing.back().seconds;
  for (Playing& playing : _playing) {
    playing.seconds += seconds;
    playing.faded += seconds;
  }
  State().clip->CollectEvents(before, _playing.back().seconds, events);

  // A state that has faded in fully hides all before it.
  auto oldestSeen = _playing.end() - 1;
  while (oldestSeen != _playing.begin() && oldestSeen->Share() < 1) --oldestSeen;
  // With shares of 1, 1 and 0.4 the search stops at the second entry, and only the first is
  // erased.
  _playing.erase(_playing.begin(), oldestSeen);
}

void LayerPlayer::BlendInto(ChannelValues& pose) {
  _mixed = pose;
  for (const Playing& playing : _playing) {
    const AnimationClip& clip = *_layer->states[playing.state].clip;
    // Starts from the incoming pose, so a property that this clip does not drive keeps the value
    // from below.
    _sampled = pose;
    auto index = _poseIndices[playing.state].begin();
    for (const auto& track : clip.Tracks())
      _sampled[*index++][track.axis] = clip.Sample(track, playing.seconds);
    Blend(_mixed, _sampled, playing.Share());
  }
  Blend(pose, _mixed, _weight);
}

}  // namespace gc
