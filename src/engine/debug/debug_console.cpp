/*
 * Collects the sections of options in one process-wide list, in the order of their adding, and
 * looks options up by name.
 */
#include "engine/debug/debug_console.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace gc {
namespace {

Global<std::vector<DebugOptionContainer>> containers;

template <class Option>
const Option& Named(const std::vector<Option>& options, std::string_view name) {
  // The first match wins when two options share a name.
  const auto found = std::ranges::find(options, name, &Option::name);
  if (found == options.end()) Fail("there is no debug option '{}'", name);
  return *found;
}

}  // namespace

const DebugButton& DebugOptionContainer::Button(std::string_view name) const { return Named(buttons, name); }
const DebugNumber& DebugOptionContainer::Number(std::string_view name) const { return Named(numbers, name); }

void DebugConsole::Add(DebugOptionContainer container) { containers->push_back(std::move(container)); }
// A later `Add` may move the containers in memory, so a reference to one of them must not be kept
// across it.
const std::vector<DebugOptionContainer>& DebugConsole::Containers() { return *containers; }

}  // namespace gc
