#pragma once

union SDL_Event;

namespace gc {

class Window;

/// Passes a window's events on to the engine's input. Each ignores the events that are not its kind.
namespace WindowInput {

/// The left mouse button and the fingers of a touch screen. A press on the bars beside the screen is none.
void FeedPointer(const Window& window, const SDL_Event& event);
void FeedKeyboard(const SDL_Event& event);

}  // namespace WindowInput
}  // namespace gc
