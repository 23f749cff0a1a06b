#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace gc {
namespace KorvaxUtils::DateTimeExtensions {

inline constexpr UtcTime kMinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr UtcTime kMaxDate =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::microseconds(1);

/// `kMinDate` for 0 and below.
UtcTime FromUnixTimestamp(std::int32_t seconds);
/// `kMinDate` for 0 and below, and never later than `kMaxDate`.
UtcTime FromUnixTimestamp(std::int64_t milliseconds);

/// "12/31/2030 23:59:00", in every locale.
std::string ToGeneralText(UtcTime time);

}  // namespace KorvaxUtils::DateTimeExtensions

namespace DateTimeExtensions = KorvaxUtils::DateTimeExtensions;

}  // namespace gc
