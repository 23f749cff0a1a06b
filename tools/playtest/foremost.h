#pragma once

#include "engine/scene/component.h"

namespace gc::playtest {

/// What a player would turn to: an ad, an overlay, a popup, a panel or the active job, in that order. Empty
/// while there is only something to watch.
Ref<Component> Foremost();

}  // namespace gc::playtest
