/*
 * Makes type names readable, and logs and counts the errors that Guarded catches. Report puts the
 * culprit's name before the message if the culprit still exists.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace gc {
namespace {

Global<int> errorCount;

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so std::free has to release it. On failure it
  // gives null, and the raw name is used instead.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return PlainCodeName(demangled ? demangled.get() : type.name());
}

std::string PlainCodeName(std::string name) {
  // The demangler and the compiler's function names spell a file's hidden namespace apart.
  for (const std::string_view noise : {"gc::", "(anonymous namespace)::", "{anonymous}::"}) {
    // Searches from the start after each erase, until the name holds no more of this text.
    for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise))
      name.erase(at, noise.size());
  }
  return name;
}

void Errors::Report(const std::exception& error, Lifetime culprit) {
  ++*errorCount;
  const Tracked* target = culprit.Target();
  Log::Write(LogChannel::Exception,
             target ? fmt::format("{}: {}", target->DebugName(), error.what()) : std::string(error.what()));
}

int Errors::Count() { return *errorCount; }

}  // namespace gc
