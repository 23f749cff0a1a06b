#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gc {

/// Hands out the numbers below `intRange` in random order, each once before any comes again.
class RandomIntDistribute : public Component {
 public:
  void Describe(Fields& fields) override;

  int GiveRandomIntFromPool();

 private:
  int _intRange = 1;
  std::vector<int> _intPool;
};

}  // namespace gc
