#include "platform/desktop/rumble_haptics.h"

#include <SDL.h>

namespace gc {
namespace {

constexpr float kLongPressStrength = 0.3f;
constexpr float kVirtualKeyStrength = 0.7f;
constexpr std::uint32_t kPulseMilliseconds = 40;
constexpr std::uint32_t kVibrationMilliseconds = 400;

}  // namespace

// A rumble ends only while somebody pumps SDL's events, as the window does.
RumbleHaptics::RumbleHaptics()
    : _isListening(SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

RumbleHaptics::~RumbleHaptics() {
  if (!_isListening) return;

  for (const SDL_JoystickID id : _openPads) SDL_JoystickClose(SDL_JoystickFromInstanceID(id));
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void RumbleHaptics::PerformFeedback(int key) {
  Rumble(key == kVirtualKeyFeedback ? kVirtualKeyStrength : kLongPressStrength, kPulseMilliseconds);
}

void RumbleHaptics::Vibrate() { Rumble(1, kVibrationMilliseconds); }

void RumbleHaptics::Rumble(float strength, std::uint32_t milliseconds) {
  if (!_isListening) return;

  const auto speed = static_cast<Uint16>(strength * SDL_MAX_UINT16);
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (_openPads.insert(id).second) SDL_JoystickOpen(index);
    // SDL refuses, harmlessly, a pad that could not be opened or has no motor.
    SDL_JoystickRumble(SDL_JoystickFromInstanceID(id), speed, speed, milliseconds);
  }
}

}  // namespace gc
