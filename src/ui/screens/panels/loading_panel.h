#pragma once

#include "ui/navigation/panel_view.h"

namespace gc {

/// Covers the wait for the remote settings.
class LoadingPanel : public PanelView {};

}  // namespace gc
