/*
 * Shortens whole numbers with integer arithmetic alone, splitting off the sign before the
 * magnitude picks plain digits, a dotted thousands group or a suffix.
 */
#include "foundations/extensions/kilo_formatter.h"

#include <fmt/format.h>

#include <string_view>

namespace gc::JXToolbox::Extensions::KiloFormatter {
namespace {

constexpr uint64_t kThousand = 1000;
constexpr uint64_t kLargestInFull = 9999;
constexpr std::string_view kSuffixes = "KMBT";

std::string FormatMagnitude(uint64_t magnitude) {
  if (magnitude < kThousand) return fmt::to_string(magnitude);
  if (magnitude <= kLargestInFull)
    return fmt::format("{}.{:03}", magnitude / kThousand, magnitude % kThousand);

  uint64_t divisor = kThousand;
  size_t suffix = 0;
  // Stops at the last suffix, so still larger numbers only gain digits in front of it.
  for (; magnitude / divisor >= kThousand && suffix + 1 < kSuffixes.size(); ++suffix) divisor *= kThousand;

  // Integer division cuts the rest off: 12999 has divisor 1000, so 12999 / 100 is 129 and the text
  // is "12.9K".
  const uint64_t tenths = magnitude / (divisor / 10);
  if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, kSuffixes[suffix]);
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, kSuffixes[suffix]);
}

}  // namespace

std::string KiloFormat(int32_t number) { return KiloFormat(int64_t{number}); }

std::string KiloFormat(int64_t number) {
  // Negated as an unsigned number, because the lowest integer has no positive counterpart.
  const auto bits = static_cast<uint64_t>(number);
  return number < 0 ? "-" + FormatMagnitude(-bits) : FormatMagnitude(bits);
}

}  // namespace gc::JXToolbox::Extensions::KiloFormatter
