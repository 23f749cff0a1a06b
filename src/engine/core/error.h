#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace gc {

/// A fault in code or content. It unwinds to the edge of the current callback and no further.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw EngineError(fmt::format(format, std::forward<Args>(args)...));
}

/// A type's name as the source spells it, without `gc::`.
std::string TypeName(const std::type_info& type);
/// A name that the compiler spelt, without `gc::` and the hidden namespaces of files.
std::string PlainCodeName(std::string name);

namespace Errors {

/// Logs an error with the name of `culprit` (which may be empty or gone) and counts it.
void Report(const std::exception& error, Lifetime culprit = {});

/// Errors reported since the application was launched. Tests and the playtest want none.
int Count();

}  // namespace Errors

/// The edge of a callback: an error in `body` is reported and goes no further. Returns false after one.
template <class Body>
bool Guarded(Lifetime culprit, Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    Errors::Report(error, culprit);
    return false;
  }
}

}  // namespace gc
