/*
 * Component entries for two overlays that add nothing to OverlayView.
 */
#include "ui/screens/overlays/ad_overlays.h"

namespace gc::KorvaxTemplates {

GC_COMPONENT(LoadingOverlay);
GC_COMPONENT(AdsNotReadyOverlay);

}  // namespace gc::KorvaxTemplates
