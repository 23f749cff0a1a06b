#pragma once

#include "engine/scene/component.h"

namespace gc {

/// Shows where the banner would be, for laying out screens without an ad.
class AdPlaceholderManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void ToggleBottomBanner() const;

  Ref<SceneObject> bottomBannerPlaceholderImage;
};

}  // namespace gc
