/*
 * Reads the operating system, model and unique id from the platform's device record, asking again
 * on each call and returning a copy of the text.
 */
#pragma once

#include <string>

#include "platform/device.h"
#include "platform/platform.h"

namespace gc {
namespace KorvaxUtils::DeviceUtility {

inline std::string GetDeviceOs() { return Platform::GetDevice().Info().operatingSystem; }
inline std::string GetDeviceModel() { return Platform::GetDevice().Info().model; }
inline std::string GetDeviceUniqueId() { return Platform::GetDevice().Info().uniqueId; }

}  // namespace KorvaxUtils::DeviceUtility

namespace DeviceUtility = KorvaxUtils::DeviceUtility;

}  // namespace gc
