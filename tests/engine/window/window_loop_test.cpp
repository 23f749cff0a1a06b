/*
 * Runs the window loop on SDL's offscreen driver and checks that each way of asking for an end
 * leads through one quit and its save. The request is made before Run, which blocks until the loop
 * ends. A Watchdog pushes a quit of its own after three seconds, so a request that was missed
 * fails the test instead of hanging it.
 */
#include "engine/window/window_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>

#include "engine/storage/settings.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

namespace gc {
namespace {

/// A window on SDL's driver that shows nothing, which the window refuses unless it is asked for by name.
class WindowLoopTest : public EngineTest {
 protected:
  WindowLoopTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);  // An offscreen context earlier in the process sets it.
  }
  ~WindowLoopTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

/// Ends a loop that would go on for ever, and tells.
class Watchdog {
 public:
  Watchdog() {
    SDL_InitSubSystem(SDL_INIT_TIMER);
    _timer = SDL_AddTimer(kPatienceMs, &Bark, &_hasBarked);
  }
  ~Watchdog() {
    // Removed first, because the timer holds the address of _hasBarked.
    SDL_RemoveTimer(_timer);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
  }
  bool HasBarked() const { return _hasBarked; }

 private:
  static constexpr Uint32 kPatienceMs = 3000;

  // SDL calls this on its timer thread, hence the atomic flag. The result 0 keeps the timer from
  // firing again.
  static Uint32 Bark(Uint32 /*interval*/, void* hasBarked) {
    *static_cast<std::atomic<bool>*>(hasBarked) = true;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return 0;
  }

  std::atomic<bool> _hasBarked = false;
  SDL_TimerID _timer;
};

void PushWindowEvent(const Window& window, SDL_WindowEventID change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window.Handle());
  event.window.event = change;
  SDL_PushEvent(&event);
}

struct QuitCase {
  const char* name;
  std::function<void(const Window&)> ask;
};

TEST_F(WindowLoopTest, ACloseOrASignalEndsTheLoopThroughTheQuitAndItsSave) {
  const std::vector<QuitCase> cases = {
      {"the desktop's close", [](const Window& window) { PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); }},
      {"a close while minimised",
       [](const Window& window) {
         PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
         PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
       }},
      {"SIGTERM", [](const Window&) { std::raise(SIGTERM); }},
  };
  for (const QuitCase& quit : cases) {
    SCOPED_TRACE(quit.name);
    // The case before has quit the game, so each one needs a fresh launch.
    Relaunch();
    Window window("test", {108, 216});
    WindowLoop loop(window, App(), false);
    int quits = 0;
    Application::Quitting.Add(this, [&] { ++quits; });
    Settings::SetInt("Level", 7);

    // The window must exist by now, as SIGTERM would end the process if SDL's handler were not in
    // place to turn it into a quit event.
    quit.ask(window);
    const Watchdog watchdog;
    loop.Run();

    EXPECT_FALSE(watchdog.HasBarked()) << "the loop went on";
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(App().IsPaused());
    // The test does not flush, so the value reached the file through the quit.
    EXPECT_THAT(Content::ReadText(DataFolder() / "settings.json"), testing::HasSubstr("\"Level\": 7"));
  }
}

}  // namespace
}  // namespace gc
