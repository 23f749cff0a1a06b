/*
 * Maps an intensity to a haptic call if the stored switch allows it. All but the plain vibration
 * pass through `Feedback`, which limits their rate by real time, so a paused game clock does not
 * matter.
 */
#include "services/adapters/kvx_vibration_controller.h"

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/storage/settings.h"
#include "foundations/kvx_log.h"
#include "platform/haptics.h"
#include "platform/platform.h"

namespace gc::KvxVibrationController {
namespace {

constexpr double kSecondsBetweenPulses = 0.1;
/// Keeps a pulse that is due exactly on a frame from being dropped by rounding.
constexpr double kSlack = 1e-6;

const KvxLog kLog("KvxVibrationController", DebugLevels::Info);

Global<std::optional<double>> lastVibrateTime;

}  // namespace

bool VibrationEnabled() { return Settings::GetInt("korvaxVibrationEnabled", 1) == 1; }

void Vibrate(VibrationIntensity intensity) {
  if (!VibrationEnabled()) return;

  const std::string name(EnumName(intensity));
  kLog.Debug("Vibrated Start. Intensity: " + name);
  // `Default` bypasses `Feedback`, so it neither obeys the time limit nor restarts it.
  switch (intensity) {
    case VibrationIntensity::Default:
      kLog.Debug("Vibrated Default. Intensity: " + name);
      Platform::GetHaptics().Vibrate();
      break;
    case VibrationIntensity::Soft:
    case VibrationIntensity::Normal: Feedback(Haptics::kLongPressFeedback); break;
    case VibrationIntensity::Hard: Feedback(Haptics::kVirtualKeyFeedback); break;
    case VibrationIntensity::None: break;
  }
}

// Does not look at the stored switch. After a pulse at 2.00 s, one at 2.05 s is dropped and one at
// 2.10 s passes. A dropped pulse leaves the time unchanged, so steady calls cannot suppress pulses
// forever.
void Feedback(int key) {
  const double now = Clock::RealTime();
  if (const std::optional<double>& last = *lastVibrateTime;
      last && now - *last + kSlack < kSecondsBetweenPulses)
    return;

  *lastVibrateTime = now;
  Platform::GetHaptics().PerformFeedback(key);
}

}  // namespace gc::KvxVibrationController
