#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/render/gl_context.h"
#include "engine/window/x11_guard.h"

namespace gc {
namespace {

constexpr float kMaxDesktopShare = 0.92f;  // Leaves room for the title bar.
constexpr int kMinSide = 100;

constexpr char kNoGlAdvice[] =
    "Cannot open a window with OpenGL ES 3. Install a graphics driver, such as Mesa's libgl1-mesa-dri.";

/// Asked first, because SDL's search for a display that is not there makes noise of its own.
bool IsDisplayNamed() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                             [](const char* name) {
                               const char* value = std::getenv(name);
                               return value && *value;
                             });
}

/// With no display to connect to, SDL falls back on a driver that shows nothing. One named in SDL_VIDEODRIVER
/// was asked for, as tests do.
bool IsFallback(std::string_view driver) {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (named && driver == named) return false;
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

IVec2 FitToDesktop(IVec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size);
  if (room.x >= 1 && room.y >= 1) return size;
  return Vec2(size) * std::min(room.x, room.y) * kMaxDesktopShare;
}

/// With no GL driver at all, Xlib ends the process from within SDL. This gets a word of advice in even then.
class AdviceOnExit {
 public:
  AdviceOnExit() {
    _isArmed = true;
    std::atexit([] {
      if (std::exchange(_isArmed, false)) fmt::print(stderr, "{}\n", kNoGlAdvice);
    });
  }
  ~AdviceOnExit() { _isArmed = false; }

 private:
  static inline bool _isArmed = false;
};

SDL_Window* Open(const std::string& title, IVec2 size) {
  const AdviceOnExit advice;
  GlContext::RequestAttributes();
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) Fail("{} ({})", kNoGlAdvice, SDL_GetError());
  SDL_SetWindowMinimumSize(window, kMinSide, kMinSide);
  return window;
}

}  // namespace

Window::Video::Video() {
  // The software renderer has a short cut for plain rectangles in a window, which gets their colours wrong.
  SDL_setenv("LP_PERF", "no_rast_linear", 0);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A drag goes on outside the window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!IsDisplayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      IsFallback(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("There is no display. Start the game on a desktop, or check DISPLAY and WAYLAND_DISPLAY.");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, IVec2 size)
    : _handle(Open(title, FitToDesktop(size)), &SDL_DestroyWindow),
      _x11(std::make_unique<X11Guard>(Handle())),
      _context(GlContext::ForWindow(Handle())) {}

Window::~Window() {
  // Destroying a window that is gone fails as well, so the guard goes last and waits for that answer.
  _context.reset();
  _x11->BeforeDestroy();
  _handle.reset();
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GetWindowSize(Handle(), &size.x, &size.y);
  return size;
}

bool Window::IsGone() const { return _x11->IsWindowGone(); }

bool Window::AskIfGone() const { return _x11->AskIfWindowGone(); }

IVec2 Window::DrawableSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
  return size;
}

}  // namespace gc
