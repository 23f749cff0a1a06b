/*
 * Draws numbers from a pool without putting them back, and refills the pool with 0 to _intRange -
 * 1 once it is empty.
 */
#include "foundations/random_int_distribute.h"

#include "engine/core/random.h"

namespace gc {

GC_COMPONENT(RandomIntDistribute);

void RandomIntDistribute::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("intRange", _intRange);
  fields.AfterRead([this] {
    // With a range of 0 the refill would add nothing and leave no number to draw.
    if (_intRange < 1) Fail("intRange must be at least 1");
  });
}

int RandomIntDistribute::GiveRandomIntFromPool() {
  if (_intPool.empty()) {
    for (int number = 0; number < _intRange; ++number) _intPool.push_back(number);
  }
  const auto drawn = _intPool.begin() + Random::Range(0, static_cast<int>(_intPool.size()));
  const int number = *drawn;
  _intPool.erase(drawn);
  return number;
}

}  // namespace gc
