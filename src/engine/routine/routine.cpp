#include "engine/routine/routine.h"

#include <string_view>

#include "engine/core/error.h"

namespace gc {

Routine& Routine::operator=(Routine&& other) noexcept {
  Routine discarded(std::move(*this));
  _handle = std::exchange(other._handle, {});
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

std::optional<Wait> Routine::Step() {
  if (!_handle || _handle.done() || Owner().HasEnded()) return std::nullopt;

  promise_type& promise = _handle.promise();
  _handle.resume();
  if (promise._error) std::rethrow_exception(std::exchange(promise._error, {}));

  std::optional<Wait> wait = std::exchange(promise._wait, std::nullopt);
  // A wait that is only passed on keeps the owner of the routine that made it.
  if (wait && !wait->_owner.IsSet()) wait->_owner = promise._owner;
  return wait;
}

std::string Routine::Name() const {
  if (!_handle) return {};

  // From a signature such as "virtual gc::Routine gc::Pool<T>::Refill(int) [with T = int]".
  std::string_view signature = _handle.promise()._signature;
  signature = signature.substr(0, signature.find('('));
  std::string plain;
  int depth = 0;
  for (const char letter : signature) {
    if (letter == '<') ++depth;
    if (depth == 0) plain += letter;
    if (letter == '>') --depth;
  }
  plain.erase(0, plain.rfind(' ') + 1);
  // A routine kept out of sight in a file goes by the namespace around it.
  plain = PlainCodeName(std::move(plain));

  const std::size_t function = plain.rfind("::");
  if (function == std::string::npos) return plain;
  plain.replace(function, 2, ".");
  return plain.substr(plain.rfind(':') + 1);
}

Lifetime Routine::Owner() const { return _handle ? _handle.promise()._owner : Lifetime(); }

void Routine::SetOwner(Lifetime owner) {
  if (_handle) _handle.promise()._owner = owner;
}

}  // namespace gc
