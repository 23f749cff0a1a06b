/*
 * Flips the banner placeholder between active and inactive, going by the object's own flag, so no
 * separate state is kept.
 */
#include "game/flow/ad_placeholder_manager.h"

namespace gc {

GC_COMPONENT(AdPlaceholderManager);

void AdPlaceholderManager::Describe(Fields& fields) {
  fields.Require("bottomBannerPlaceholderImage", bottomBannerPlaceholderImage);
}

void AdPlaceholderManager::ToggleBottomBanner() const {
  bottomBannerPlaceholderImage->SetActive(!bottomBannerPlaceholderImage->IsActiveSelf());
}

}  // namespace gc
