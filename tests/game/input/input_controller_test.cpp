/*
 * Checks how presses, moves and releases reach the job that has taken the input, also when the
 * input is switched off or an overlay claims it.
 */
#include "game/input/input_controller.h"

#include "game/stub_levels.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

class InputControllerTest : public StubLevelsTest {
 protected:
  InputControllerTest() {
    Play();
    InputController::Take(CurrentJob().Get(),
                          {.pressed = {this, [this] { _heard += 'P'; }},
                           .moved = {this, [this] { _heard += _heard.ends_with('m') ? "" : "m"; }},
                           .released = {this, [this] { _heard += 'R'; }}});
    Tick(2);
  }

  std::string _heard;
};

TEST_F(InputControllerTest, TheShortestClickIsHeardAtAnyFrameRate) {
  for (const int rate : {20, 60, 144, 500}) {
    SetFrameRate(rate);
    _heard.clear();
    // Press and release arrive with no frame between them; both must still be handed on, in order,
    // even at 20 frames a second.
    Pointer::Feed::Press({500, 900});
    Pointer::Feed::Release();
    Run(0.3);
    EXPECT_THAT(_heard, testing::MatchesRegex("Pm?R")) << rate;
  }
}

TEST_F(InputControllerTest, SwitchingOffUnderTheFingerRaisesNoReleaseAndOnAgainIsANewPress) {
  finger.Press({500, 900});
  Run(0.1);
  InputController::Instance()->ToggleInput(false);
  Run(0.1);
  InputController::Instance()->ToggleInput(true);
  Run(0.1);
  finger.Release();
  // Two presses but one release: switching off ends the first press silently, and switching on
  // with the finger still down starts another.
  EXPECT_EQ(_heard, "PmPmR");
}

TEST_F(InputControllerTest, AnOverlayTakesTheInputAndAlwaysGivesItBackOn) {
  Nav::Overlay()->Open("AdsNotReadyOverlay");
  Run(0.5);
  EXPECT_FALSE(InputController::Instance()->IsEnabled());

  // The job gives up the input while the overlay is open. Closing must still switch the input on,
  // though the tap then reaches no listener of the job.
  InputController::Release(CurrentJob().Get());
  Nav::Overlay()->Close();
  Run(0.5);
  EXPECT_TRUE(InputController::Instance()->IsEnabled());
  finger.Tap({500, 900});
  EXPECT_EQ(_heard, "");
}

}  // namespace
}  // namespace gc
