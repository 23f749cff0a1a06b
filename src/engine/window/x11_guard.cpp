/*
 * Watches one X11 window for destruction from outside, by way of Xlib's error handler and the
 * DestroyNotify events in its queue. Both routes set one shared flag, which stays set until
 * another guard is made. The constructor installs the handler, and the destructor puts the former
 * one back only after the outstanding answers have come in.
 */
#include "engine/window/x11_guard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <utility>

namespace gc {
namespace {

// Xlib has one error handler for the whole process and passes it no user data, so this state
// cannot live in the object.
XErrorHandler previousHandler = nullptr;
XID guardedWindow = 0;
bool isGuardedWindowGone = false;

int OnError(Display* display, XErrorEvent* error) {
  if (guardedWindow != 0 && error->resourceid == guardedWindow) {
    isGuardedWindowGone = true;
    return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

X11Guard::X11Guard(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks the version in the struct before it fills in the rest.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;

  _display = info.info.x11.display;
  _window = info.info.x11.window;
  guardedWindow = _window;
  isGuardedWindowGone = false;
  previousHandler = XSetErrorHandler(OnError);
}

X11Guard::~X11Guard() {
  if (!_display) return;
  Settle();
  XSetErrorHandler(std::exchange(previousHandler, nullptr));
  guardedWindow = 0;
}

bool X11Guard::IsWindowGone() {
  if (!_display || isGuardedWindowGone) return isGuardedWindowGone;
  // SDL passes this notice over, and the next request about the window would only fail.
  XEvent notice;
  if (XCheckTypedWindowEvent(static_cast<Display*>(_display), _window, DestroyNotify, &notice)) {
    isGuardedWindowGone = true;
  }
  return isGuardedWindowGone;
}

bool X11Guard::AskIfWindowGone() {
  if (!_display || isGuardedWindowGone) return isGuardedWindowGone;
  XWindowAttributes ignored;
  // This request waits for its reply, so OnError has already run when it returns.
  XGetWindowAttributes(static_cast<Display*>(_display), _window, &ignored);  // A window that is gone fails.
  return IsWindowGone();
}

void X11Guard::BeforeDestroy() {
  if (!IsWindowGone()) return;
  XEvent unmapped{};
  unmapped.xunmap = {
      .type = UnmapNotify, .display = static_cast<Display*>(_display), .event = _window, .window = _window};
  XPutBackEvent(static_cast<Display*>(_display), &unmapped);
}

void X11Guard::Settle() {
  if (_display) XSync(static_cast<Display*>(_display), False);
}

}  // namespace gc
