#pragma once

#include <string>
#include <string_view>

namespace gc {

/// The keys that have a meaning of their own. All else arrives as typed text.
enum class Key { A, Backspace, Enter, Escape };

/// What was typed since the last frame. A phone has no keyboard, so the window passes it on only when
/// debugging.
namespace Keyboard {

/// A key that is held goes down again at the system's repeat rate.
bool WentDown(Key key);
bool WentUp(Key key);
/// UTF-8.
const std::string& TypedText();

/// For the window, or a test. What is fed shows during the next frame.
namespace Feed {

void Press(Key key);
void Release(Key key);
void Type(std::string_view text);

}  // namespace Feed
}  // namespace Keyboard
}  // namespace gc
