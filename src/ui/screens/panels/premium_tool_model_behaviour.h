#pragma once

#include "engine/scene/component.h"

namespace gc {

/// On the root of a premium tool's preview, which it keeps turning.
class PremiumToolModelBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> displayPosition;  ///< A child, at the height that is shown in the middle.

 protected:
  void OnStart() override;
};

}  // namespace gc
