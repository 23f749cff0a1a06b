/*
 * Maps the class of a job or screen to the script that plays it.
 */
#include "playtest/script.h"

#include <map>
#include <typeindex>

namespace gc::playtest {
namespace {

std::map<std::type_index, Script>& All() {
  // Built on first use, because GC_SCRIPT registers during static initialisation, whose order
  // across source files is not fixed.
  static std::map<std::type_index, Script> scripts;
  return scripts;
}

}  // namespace

bool Scripts::Register(const std::type_info& subject, Script script) {
  return All().emplace(subject, std::move(script)).second;
}

const Script& Scripts::For(const Component& subject) {
  // Looks up the exact dynamic class; a script for a base class is not found.
  const auto found = All().find(typeid(subject));
  if (found == All().end()) throw Stall("the player has no script for it");
  return found->second;
}

}  // namespace gc::playtest
