#pragma once

#include "engine/scene/component.h"

namespace gc {

class Animator;
class RandomIntDistribute;

/// Somebody on the shop's bench. Each time the animator leaves its resting state, this picks the pastime that
/// comes after, so that none repeats until all have been seen.
class SittingCrowdBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override { ChooseNext(); }
  void OnUpdate() override;

 private:
  void ChooseNext();

  Ref<Animator> _animator;
  Ref<RandomIntDistribute> _randomIntDistribute;

  bool _wasResting = true;
};

}  // namespace gc
