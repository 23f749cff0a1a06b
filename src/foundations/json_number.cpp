/*
 * Turns one number word into a JsonValue. ParseJsonNumber takes off the sign, then lets a dot
 * decide between the integer and the double path; both end in ReadAll, which accepts a word only
 * as a whole. A failure travels up as an empty optional and becomes 0 at the end of either path.
 */
#include "foundations/json_number.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace gc::KorvaxUtils {
namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

template <class Number>
std::optional<Number> ReadAll(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// Takes the sign off either end of the word; true for a minus.
bool TakeSign(std::string_view& word) {
  if (word.starts_with('-')) {
    word.remove_prefix(1);
    return true;
  }
  const bool negative = word.ends_with('-');
  if (negative || word.ends_with('+')) word.remove_suffix(1);
  return negative;
}

std::optional<int> ReadExponent(std::string_view text) {
  // from_chars takes no plus sign, so it is dropped here, but only before a digit: "+-3" must stay
  // invalid.
  if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
  return ReadAll<int>(text);
}

/// Moves the decimal point through the digits as text, so that no precision is lost on the way.
int64_t ReadInteger(std::string_view word, bool negative) {
  const size_t mark = word.find_first_of("eE");
  std::string digits(word.substr(0, mark));
  const std::optional<int> exponent =
      mark == std::string_view::npos ? 0 : ReadExponent(word.substr(mark + 1));
  if (!exponent || *exponent > std::numeric_limits<int64_t>::digits10 ||
      !std::ranges::all_of(digits, IsDigit))
    return 0;

  int shift = *exponent;
  // A negative exponent may only strike off zeros: "1200e-2" becomes "12", while "15e-1" has no
  // zero to give and reads as 0.
  for (; shift < 0 && digits.ends_with('0'); ++shift) digits.pop_back();
  if (shift < 0) return 0;
  digits.append(static_cast<size_t>(shift), '0');
  // The minus goes in before parsing, as the lowest int64_t has no positive counterpart.
  return ReadAll<int64_t>(negative ? "-" + digits : digits).value_or(0);
}

double ReadDouble(std::string_view word, bool negative) {
  // The sign is already off, and from_chars would accept a second one, as in "--1.5".
  if (word.starts_with('-')) return 0;
  const double magnitude = ReadAll<double>(word).value_or(0);
  return negative && magnitude != 0 ? -magnitude : magnitude;
}

}  // namespace

JsonValue ParseJsonNumber(std::string_view word) {
  const bool negative = TakeSign(word);
  if (word.find('.') == std::string_view::npos) return JsonValue(ReadInteger(word, negative));
  return JsonValue(ReadDouble(word, negative));
}

}  // namespace gc::KorvaxUtils
