/*
 * Converts Unix timestamps to UTC times held between kMinDate and kMaxDate, and writes times as
 * text.
 */
#include "foundations/date_time_extensions.h"

#include <fmt/format.h>

namespace gc::KorvaxUtils::DateTimeExtensions {

namespace chrono = std::chrono;

// Widened before multiplying, as 2147483647 * 1000 does not fit in 32 bits.
UtcTime FromUnixTimestamp(std::int32_t seconds) { return FromUnixTimestamp(std::int64_t{seconds} * 1000); }

UtcTime FromUnixTimestamp(std::int64_t milliseconds) {
  if (milliseconds <= 0) return kMinDate;

  const chrono::sys_time<chrono::milliseconds> time{chrono::milliseconds(milliseconds)};
  // Compared in milliseconds, because a huge count could overflow when converted to the finer
  // UtcTime.
  return time > chrono::floor<chrono::milliseconds>(kMaxDate) ? kMaxDate : UtcTime(time);
}

std::string ToGeneralText(UtcTime time) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                     int{date.year()}, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace gc::KorvaxUtils::DateTimeExtensions
