/*
 * Plays the demo scene by tapping on objects found by name, and checks the log lines and which
 * objects are active. The constructor loads the scene anew for each test.
 */
#include "engine/canvas/canvas_pointer.h"
#include "support/finger.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

using testing::IsEmpty;

class SamplesTest : public EngineTest {
 protected:
  SamplesTest() { Scene::Load("Scenes/Demo"); }

  static bool Shows(std::string_view name) { return Scene::FindObject(name)->IsActive(); }
  void Click(std::string_view name) {
    Finger(*this).Tap(CanvasPointer::PixelOf(*Scene::FindObject(name)));
    // Leaves time for what the tap set off before a check looks at the result.
    Run(0.6);
  }
};

TEST_F(SamplesTest, TheRoutineDemoKeepsToItsTimeline) {
  const std::multimap<int, std::string> expected{
      {1, "W/O Key #1"}, {2, "W/O Key #2"}, {3, "OVERRIDE!"},
      {4, "W/O Key #1"}, {5, "W/O Key #2"}, {6, "STOP!"},
      {13, "W Key #1"},  {14, "W Key #2"},  {19, "RoutineWillDieItSelf died by itself. IsStopped: False"},
  };

  std::multimap<int, std::string> timeline;
  // Shifts the samples by half a second, so that each window has its full second in the middle: 3
  // stands for 2.5 to 3.5.
  Run(0.5);
  for (int second = 1; second <= 25; ++second) {
    const std::size_t before = Logged(LogChannel::Info).size();
    Run(1);
    const std::vector<std::string> lines = Logged(LogChannel::Info);
    for (std::size_t i = before; i < lines.size(); ++i) timeline.emplace(second, lines[i]);
  }
  EXPECT_EQ(timeline, expected);
  EXPECT_THAT(Logged(LogChannel::Error), IsEmpty());
}

TEST_F(SamplesTest, ThePopupAndTheOverlayOpenOverThePanelAndCloseAgain) {
  Tick(2);
  ASSERT_TRUE(Shows("MyPanel"));
  for (const std::string kind : {"Popup", "Overlay"}) {
    Click("Open" + kind);
    EXPECT_TRUE(Shows("My" + kind) && Shows("Dimmer")) << kind;
    Click("My" + kind + "/Close");
    EXPECT_FALSE(Shows("My" + kind) || Shows("Dimmer")) << kind;
  }
}

TEST_F(SamplesTest, TheAsyncPopupWaitsBehindTheLoadingOverlayAndGivesUp) {
  Tick(2);
  Click("OpenAsyncPopup");
  Run(1);
  EXPECT_TRUE(Shows("Loading"));
  EXPECT_FALSE(Shows("MyAsyncPopup"));

  // The popup is given up in this time: some 1.6 seconds after the tap the overlay still shows,
  // and 2 seconds later it is gone without the popup having opened.
  Run(2);
  EXPECT_FALSE(Shows("Loading") || Shows("MyAsyncPopup") || Shows("Dimmer"));
  EXPECT_FALSE(Nav::Popup()->ActiveView());
}

}  // namespace
}  // namespace gc
