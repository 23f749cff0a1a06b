#pragma once

namespace gc {

enum class VibrationIntensity { Default = 0, Soft = 1, Normal = 2, Hard = 3, None = 4 };

namespace KvxVibrationController {

/// The stored switch; on unless it says otherwise.
bool VibrationEnabled();

/// One haptic pulse, unless vibration is off. `Default` is the device's plain vibration, and is never
/// dropped.
void Vibrate(VibrationIntensity intensity);

/// One pulse by its `Haptics` key. It is dropped within 100 ms of the last.
void Feedback(int key);

}  // namespace KvxVibrationController
}  // namespace gc
