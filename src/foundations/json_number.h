#pragma once

#include <string_view>

#include "foundations/json.h"

namespace gc::KorvaxUtils {

/// Reads a number word the same in every locale: a double when it holds a ".", else an int64_t. The sign may
/// stand before or after the digits, and an integer may have an exponent that leaves it whole. A word that is
/// no number, or is out of range, reads as 0 of its kind.
JsonValue ParseJsonNumber(std::string_view word);

}  // namespace gc::KorvaxUtils
