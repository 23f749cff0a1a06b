#include "ui/screens/panels/loading_panel.h"

namespace gc {

GC_COMPONENT(LoadingPanel);

}  // namespace gc
