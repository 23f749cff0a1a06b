#include "engine/core/global.h"

#include <utility>
#include <vector>

namespace gc {
namespace {

using Entry = std::pair<void*, void (*)(void*)>;

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void ProcessState::Register(void* holder, void (*discard)(void*)) { Entries().emplace_back(holder, discard); }

void ProcessState::DiscardAll() {
  // A destructor may bring other state back to life; that is discarded next.
  while (!Entries().empty()) {
    const auto [holder, discard] = Entries().back();
    Entries().pop_back();
    discard(holder);
  }
}

}  // namespace gc
