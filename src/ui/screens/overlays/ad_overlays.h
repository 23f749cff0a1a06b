#pragma once

#include "ui/navigation/overlay_view.h"

namespace gc::KorvaxTemplates {

/// Shows while a rewarded video is awaited.
class LoadingOverlay : public OverlayView {};

/// Says that the wait for a video came to nothing.
class AdsNotReadyOverlay : public OverlayView {};

}  // namespace gc::KorvaxTemplates
