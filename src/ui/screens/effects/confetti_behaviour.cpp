/*
 * Plays batches of confetti in order and then reports the end of the launch. While enabled, the
 * component listens to the static LaunchBegin event, and a launch starts a routine that carries
 * the caller's callback to its end.
 */
#include "ui/screens/effects/confetti_behaviour.h"

namespace gc::Mirvet::Behaviours {
namespace {

/// A delay of up to this many seconds does not even cost a frame.
constexpr float kNegligibleDelay = 0.01f;

}  // namespace

GC_COMPONENT(ConfettiBehaviour);

void ConfettiBatch::Describe(Fields& fields) {
  fields.Require("confettis", Confettis);
  fields.Add("delay", Delay);
}

void ConfettiBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("batches", _batches);
  fields.Add("delayAfterSequence", _delayAfterSequence);
}

void ConfettiBehaviour::OnEnable() { LaunchBegin.Add(this, &ConfettiBehaviour::OnLaunchBegin); }

void ConfettiBehaviour::OnDisable() { LaunchBegin.RemoveAll(this); }

void ConfettiBehaviour::OnLaunchBegin(Action<> onLaunchCompleted) {
  // A launch that interrupts another drops the earlier callback with its routine.
  _confettiRoutine.Stop();
  _confettiRoutine = StartRoutine(ConfettiRoutine(std::move(onLaunchCompleted)));
}

Routine ConfettiBehaviour::ConfettiRoutine(Action<> onLaunchCompleted) {
  for (const ConfettiBatch& batch : _batches) {
    // Delays add up: batches with 0.5 and 0.3 fire about 0.5 and 0.8 seconds after the launch.
    if (batch.Delay > kNegligibleDelay) co_await Seconds(batch.Delay);
    for (const Ref<ParticleSystem>& confetti : batch.Confettis) {
      // Stopping and clearing first lets a system that is still playing start afresh.
      confetti->Stop();
      confetti->Clear();
      confetti->Play();
    }
  }
  if (_delayAfterSequence > kNegligibleDelay) co_await Seconds(_delayAfterSequence);

  LaunchEnd.Raise();
  onLaunchCompleted();
}

}  // namespace gc::Mirvet::Behaviours
