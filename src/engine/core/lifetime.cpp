#include "engine/core/lifetime.h"

#include <deque>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace gc {

Tracked::Tracked() {
  // Never destroyed: handles in static variables may be read until the process is gone.
  static auto* const slots = new std::deque<Lifetime::Slot>;

  Lifetime::Slot* slot = _freeSlots;
  if (slot) {
    _freeSlots = slot->nextFree;
  } else {
    slot = &slots->emplace_back();
  }
  slot->target = this;
  _life._slot = slot;
  _life._generation = slot->generation;
}

Tracked::~Tracked() { EndLife(); }

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

void Tracked::EndLife() {
  if (!_life.IsAlive()) return;

  ++_life._slot->generation;
  _life._slot->nextFree = _freeSlots;
  _freeSlots = _life._slot;
}

void FailEmptyRef(const char* function) {
  // The signature ends with "[with T = gc::Collider]".
  std::string_view type = function;
  type.remove_prefix(type.rfind("= ") + 2);
  type.remove_suffix(1);
  Fail("an empty Ref<{}> was used", type);
}

}  // namespace gc
