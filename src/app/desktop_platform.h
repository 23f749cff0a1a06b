#pragma once

#include <filesystem>

#include "app/configuration.h"
#include "platform/platform.h"

namespace gc {

/// Fills every gap in `services` with the desktop's form of that service.
Platform::Services WithDesktopServices(Platform::Services services, const std::filesystem::path& dataFolder,
                                       const Configuration& configuration);

}  // namespace gc
