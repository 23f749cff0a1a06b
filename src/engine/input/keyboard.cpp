/*
 * Gathers fed keys and text in `nextFrame`, and makes that the visible `thisFrame` in the input
 * phase, so every query within a frame gets the same answer.
 */
#include "engine/input/keyboard.h"

#include <set>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/global.h"

namespace gc {
namespace {

struct Typing {
  std::set<Key> pressed;
  std::set<Key> released;
  std::string text;
};

struct KeyboardDevice : Tracked {
  KeyboardDevice() {
    // The exchange leaves `nextFrame` empty, so a key shows for one frame unless it is fed again.
    Frame::On(FramePhase::Input).Add(this, [this] { thisFrame = std::exchange(nextFrame, {}); });
  }

  Typing thisFrame;
  Typing nextFrame;
};

Global<KeyboardDevice> device;

}  // namespace

bool Keyboard::WentDown(Key key) { return device->thisFrame.pressed.contains(key); }
bool Keyboard::WentUp(Key key) { return device->thisFrame.released.contains(key); }
const std::string& Keyboard::TypedText() { return device->thisFrame.text; }

// Sets merge repeats: two presses of a key before a frame count as one, and a press and its
// release can show together.
void Keyboard::Feed::Press(Key key) { device->nextFrame.pressed.insert(key); }
void Keyboard::Feed::Release(Key key) { device->nextFrame.released.insert(key); }
void Keyboard::Feed::Type(std::string_view text) { device->nextFrame.text += text; }

}  // namespace gc
