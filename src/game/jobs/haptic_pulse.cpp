/*
 * Repeats a vibration in a routine kept under a key, by which `Stop` finds it again.
 */
#include "game/jobs/haptic_pulse.h"

#include "foundations/coroutine_controller.h"

namespace gc {
namespace {

Routine Pulse(Component& /*owner*/, VibrationIntensity intensity, float interval,
              std::function<bool()> condition) {
  for (;;) {
    // A condition that does not hold is asked again on the next frame, not after `interval`, so
    // the buzz resumes promptly.
    if (condition && !condition()) {
      co_await NextFrame();
      continue;
    }
    KvxVibrationController::Vibrate(intensity);
    co_await Seconds(interval);
  }
}

}  // namespace

// Two pulses on one component need different key names; otherwise they share a key, and `Stop` on
// either ends the same routine.
HapticPulse::HapticPulse(Component& owner, std::string_view keyName)
    : _owner(owner), _key(fmt::format("{}{}", keyName, owner.InstanceId())) {}

void HapticPulse::Start(VibrationIntensity intensity, float interval, std::function<bool()> condition) {
  CoroutineController::StartCoroutine(Pulse(_owner, intensity, interval, std::move(condition)), _key);
}

void HapticPulse::Stop() { CoroutineController::StopIfRunning(_key); }

}  // namespace gc
