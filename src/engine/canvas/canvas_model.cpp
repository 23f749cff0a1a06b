#include "engine/canvas/canvas_model.h"

namespace gc {

GC_COMPONENT(CanvasModel);

}  // namespace gc
