#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {

/// The buzz of an action that goes on: a member of the component whose action it is, and it ends with that.
///
///     HapticPulse _pulse{*this};
///     _pulse.Start(VibrationIntensity::Soft, _hapticInterval, [this] { return _pressed; });
class HapticPulse {
 public:
  /// `keyName` and the owner's instance number make the key of its routine.
  explicit HapticPulse(Component& owner, std::string_view keyName = "hapticRoutineKey");

  /// Vibrates every `interval` of scaled time until it is stopped; with a `condition`, only while that holds.
  /// One that is already running goes on as it was.
  void Start(VibrationIntensity intensity, float interval, std::function<bool()> condition = {});
  /// Does nothing when it is not running.
  void Stop();

 private:
  Component& _owner;
  std::string _key;
};

}  // namespace gc
