#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

/// A button of the debug console.
struct DebugButton {
  std::string name;
  std::function<void()> press;
};

/// A whole number that the debug console shows and lets one change.
struct DebugNumber {
  std::string name;
  std::function<int()> get;
  std::function<void(int)> set;
};

/// One section of the debug console. Its functions must stay good until the application ends.
///
///     DebugConsole::Add({.title = "Game",
///                        .buttons = {{"StartBanner", &StartBanner}},
///                        .numbers = {{"Level", &Level, &SetLevel}}});
struct DebugOptionContainer {
  /// These two fail when there is no option of that name.
  const DebugButton& Button(std::string_view name) const;
  const DebugNumber& Number(std::string_view name) const;

  std::string title;
  std::vector<DebugButton> buttons;
  std::vector<DebugNumber> numbers;
};

/// The options that the window shows when it is debugging.
namespace DebugConsole {

void Add(DebugOptionContainer container);
/// In the order in which they were added.
const std::vector<DebugOptionContainer>& Containers();

}  // namespace DebugConsole
}  // namespace gc
