#pragma once

#include "engine/scene/component.h"

namespace gc {

/// A bubble whose contents spin for as long as it is shown.
class FloatingBubbleBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SceneObject> _obj;
};

}  // namespace gc
