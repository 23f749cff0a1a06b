/*
 * Checks, through a virtual SDL joystick, that haptics reach a pad attached after they were
 * created, and that the two feedbacks differ in strength.
 */
#include "platform/desktop/rumble_haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace gc {
namespace {

TEST(RumbleHaptics, RumblesAPadThatIsPluggedInLater) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  std::vector<int> speeds;
  {
    // The inner scope destroys the haptics before SDL's events are shut down.
    RumbleHaptics haptics;
    haptics.Vibrate();

    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .userdata = &speeds};
    pad.Rumble = [](void* noted, Uint16 speed, Uint16) {
      // Speed 0 stops a rumble, so it is not noted as one.
      if (speed > 0) static_cast<std::vector<int>*>(noted)->push_back(speed);
      return 0;
    };
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&pad), 0);
    haptics.PerformFeedback(Haptics::kLongPressFeedback);
    haptics.PerformFeedback(Haptics::kVirtualKeyFeedback);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);

  ASSERT_EQ(speeds.size(), 2U);
  EXPECT_LT(speeds[0], speeds[1]);
}

}  // namespace
}  // namespace gc
