/*
 * Turns SDL mouse, touch and key events into calls on the engine's pointer and keyboard feeds.
 * Mouse and finger positions both become a share of the window first, and ToScreen then maps that
 * share through the letterbox into screen units. Presses are dropped when they fall outside the
 * screen, while moves and releases pass from anywhere, so a drag that ends on the bars is still
 * released.
 */
#include "engine/window/window_input.h"

#include <SDL.h>

#include <optional>

#include "engine/core/screen.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/render/render.h"
#include "engine/window/window.h"

namespace gc {
namespace {

constexpr Pointer::Feed::FingerId kMouse = -1;

/// `share` is a place in the window, from (0, 0) at its top left to (1, 1).
Vec2 ToScreen(const Window& window, Vec2 share) {
  const Rect screen = Render::Letterbox(window.DrawableSize());
  // Shares count down from the top and pixels count up from the bottom, hence the flip. With a
  // drawable of 1000 by 600 and a letterbox from (100, 0) to (900, 600), the share (0.5, 0.25) is
  // pixel (500, 450), which lies at (0.5, 0.75) of the screen.
  const Vec2 pixel = Vec2(share.x, 1 - share.y) * Vec2(window.DrawableSize());
  return (pixel - screen.min) / screen.Size() * Screen::Size();
}

void PressOnScreen(Vec2 position, Pointer::Feed::FingerId finger) {
  if (Rect{Vec2(0), Screen::Size()}.Contains(position)) Pointer::Feed::Press(position, finger);
}

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_a: return Key::A;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
  }
}

}  // namespace

void WindowInput::FeedPointer(const Window& window, const SDL_Event& event) {
  const auto mouseAt = [&](int x, int y) {
    // The half aims at the middle of the pixel: in a window 100 wide, x = 0 gives 0.005 and x = 99
    // gives 0.995.
    return ToScreen(window, (Vec2(x, y) + 0.5f) / Vec2(window.Size()));
  };
  const auto fingerAt = [&] { return ToScreen(window, {event.tfinger.x, event.tfinger.y}); };
  // SDL also reports each touch as a click.
  const auto isLeftButton = [&] {
    return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (isLeftButton()) PressOnScreen(mouseAt(event.button.x, event.button.y), kMouse);
      break;
    case SDL_MOUSEMOTION: Pointer::Feed::Move(mouseAt(event.motion.x, event.motion.y), kMouse); break;
    case SDL_MOUSEBUTTONUP:
      if (isLeftButton()) Pointer::Feed::Release(kMouse);
      break;
    case SDL_FINGERDOWN:
      // A trackpad is a touch device too, but its finger positions refer to the pad and not to the
      // window.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        PressOnScreen(fingerAt(), event.tfinger.fingerId);
      }
      break;
    case SDL_FINGERMOTION: Pointer::Feed::Move(fingerAt(), event.tfinger.fingerId); break;
    case SDL_FINGERUP: Pointer::Feed::Release(event.tfinger.fingerId); break;
    default: break;
  }
}

void WindowInput::FeedKeyboard(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) Keyboard::Feed::Type(event.text.text);
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;

  const std::optional<Key> key = ToKey(event.key.keysym.sym);
  if (!key) return;
  if (event.type == SDL_KEYDOWN) {
    Keyboard::Feed::Press(*key);
  } else {
    Keyboard::Feed::Release(*key);
  }
}

}  // namespace gc
