#include "engine/window/window_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/debug/debug_console_view.h"
#include "engine/input/pointer.h"
#include "engine/net/http.h"
#include "engine/render/gl_context.h"
#include "engine/render/render.h"
#include "engine/window/window.h"
#include "engine/window/window_input.h"

namespace gc {
namespace {

using namespace std::chrono_literals;

constexpr auto kPausedInterval = 100ms;
constexpr auto kTimeForLastRequests = 1s;

}  // namespace

WindowLoop::WindowLoop(Window& window, Application& application, bool isDebugging)
    : _window(window), _application(application) {
  if (isDebugging) {
    _console = std::make_unique<DebugConsoleView>(_window);
  } else {
    SDL_StopTextInput();
  }
  Screen::FitTo(_window.Size());
  Frame::On(FramePhase::Drawing).Add(this, &WindowLoop::Draw);
}

WindowLoop::~WindowLoop() = default;

void WindowLoop::Run() {
  SDL_ShowWindow(_window.Handle());
  _lastTick = _nextFrame = SteadyClock::now();

  while (!_application.IsQuitRequested()) {
    // Asked before SDL reads the events, since it passes over the notice that tells. While paused, nothing is
    // drawn that would fail on a window that is gone, so the display is asked.
    if (_application.IsPaused() ? _window.AskIfGone() : _window.IsGone()) _application.RequestQuit();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Tick();
    if (_application.IsPaused()) {
      IdleWhilePaused();
    } else {
      KeepFrameRate();
    }
  }

  if (!_window.IsGone()) SDL_HideWindow(_window.Handle());
  _application.Quit();
  Http::Drain(kTimeForLastRequests);
}

void WindowLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) _application.RequestQuit();  // SDL turns the two signals into this as well.
  if (event.type == SDL_WINDOWEVENT) HandleWindowChange(event.window.event);

  if (_console && _console->Takes(event)) return;
  WindowInput::FeedPointer(_window, event);
  if (_console) WindowInput::FeedKeyboard(event);
}

void WindowLoop::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
      Pointer::Feed::ReleaseAll();
      _application.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (_application.IsPaused()) Tick();  // The time until now belongs to the pause.
      _application.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE: _application.RequestQuit(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _application.SetFocused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _application.SetFocused(true); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::FitTo(_window.Size()); break;
    default: break;
  }
}

void WindowLoop::Tick() {
  const auto now = SteadyClock::now();
  _application.Tick(std::chrono::duration<double>(now - std::exchange(_lastTick, now)).count());
}

void WindowLoop::Draw() {
  if (_window.IsGone()) return;
  if (_verticalSync != Clock::VerticalSync()) {
    _verticalSync = Clock::VerticalSync();
    _window.Context().SetVerticalSync(*_verticalSync);
  }
  Render::ToWindow(_window.DrawableSize());
  if (_console) _console->Draw();
  if (!_window.IsGone()) _window.Context().Swap();  // It may have gone while the frame was drawn.
}

void WindowLoop::KeepFrameRate() {
  const int target = Clock::TargetFrameRate();
  if (target <= 0) return;
  // A frame that came late is not made up for.
  _nextFrame = std::max(_nextFrame + SteadyClock::duration(1s) / target, SteadyClock::now());
  std::this_thread::sleep_until(_nextFrame);
}

void WindowLoop::IdleWhilePaused() {
  if (Http::IsBusy()) {
    Http::Drain(kPausedInterval);
  } else {
    std::this_thread::sleep_for(kPausedInterval);
  }
}

}  // namespace gc
