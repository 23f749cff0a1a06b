#pragma once

#include <cstdint>
#include <string>

namespace gc {
namespace JXToolbox::Extensions::KiloFormatter {

/// A money counter's text, the same in every locale: "9.999", then "10K", "12.3K", "1.5M", "2B". Never rounds
/// up.
std::string KiloFormat(int32_t number);

/// As above, and "T" from a million millions on.
std::string KiloFormat(int64_t number);

}  // namespace JXToolbox::Extensions::KiloFormatter

namespace KiloFormatter = JXToolbox::Extensions::KiloFormatter;

}  // namespace gc
