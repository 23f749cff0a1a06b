#pragma once

#include "engine/scene/component.h"

namespace gc {

/// The filter tip, which goes back to its place when it is let go.
class FilterObjectBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  void SelectionGain();
  void SelectionLost();

 private:
  void OnCreate() override { _startPosition = Object().Position(); }

  float _returnSpeed = 0.5f;  ///< Seconds.
  Vec3 _startPosition;
};

}  // namespace gc
