/*
 * Splits UTF-8 text into characters that each carry their style. `ParseRichText` offers whatever
 * stands between `<` and the next `>` to `OpenTags`, which either changes its stacks or refuses.
 * After a refusal only the `<` is taken as a character, and reading goes on right behind it. Each
 * character copies the style that is open at that moment.
 */
#include "engine/canvas/rich_text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace gc {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},        {"blue", "#00f"},      {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"},  {"fuchsia", "#f0f"},   {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#0f0"},      {"magenta", "#f0f"},
    {"maroon", "#800000"}, {"olive", "#808000"},     {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},       {"silver", "#c0c0c0"},    {"teal", "#008080"},   {"white", "#fff"},
    {"yellow", "#ff0"}};

/// Takes the first character off `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: none for ASCII, two for 0xC3. A single
  // one marks a continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it 3 << 6 |
  // 0x29 = 0xE9, an é.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unfitting byte is left in `text`, so a character or tag that starts there is still read.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view digits, int base) {
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  // Digits must fill the whole string: `40px` is refused, as are an empty string and a number too
  // large for `Number`.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view code) {
  for (const auto& [name, hex] : kNamedColors) {
    if (name == code) code = hex;
  }
  if (!code.starts_with('#')) return std::nullopt;

  std::string digits(code.substr(1));
  // `f80` becomes `ff8800` and then, with full alpha, `ff8800ff`. Any length other than 3, 6 or 8
  // is turned down below.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  const auto rgba = ParseWhole<uint32_t>(digits, 16);
  if (digits.size() != 8 || !rgba) return std::nullopt;

  const auto channel = [&](int shift) { return static_cast<float>(*rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  /// Opens or closes `tag` (without its brackets). False when it is none of ours.
  bool Apply(std::string tag) {
    // `tolower` is undefined for negative values, hence the `unsigned char`.
    std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
    // Without a `=`, `npos + 1` wraps round to 0 and `value` is the whole tag, which the tags
    // without a value ignore.
    const std::string_view value = std::string_view(tag).substr(tag.find('=') + 1);

    if (tag == "b") return Open(_bold, std::optional(true));
    if (tag == "i") return Open(_italic, std::optional(true));
    if (tag.starts_with("size=")) return Open(_sizes, ParseWhole<uint16_t>(value, 10));
    if (tag.starts_with("color=")) return Open(_colors, ParseColor(value));
    if (tag == "/b") return Close(_bold);
    if (tag == "/i") return Close(_italic);
    if (tag == "/size") return Close(_sizes);
    if (tag == "/color") return Close(_colors);
    return false;
  }

  StyledCharacter Style(char32_t code) const {
    StyledCharacter character;
    character.code = code;
    character.bold = !_bold.empty();
    character.italic = !_italic.empty();
    if (!_sizes.empty()) character.size = _sizes.back();
    if (!_colors.empty()) character.color = _colors.back();
    return character;
  }

 private:
  template <typename T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    // A value that could not be parsed opens nothing, and the tag shows up as text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <typename T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing to close is shown as text too.
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  // One stack for each kind, so tags may overlap as in `<b><i></b></i>`, and bold opened twice
  // must be closed twice.
  std::vector<bool> _bold;
  std::vector<bool> _italic;
  std::vector<uint16_t> _sizes;
  std::vector<Color> _colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  while (!text.empty()) {
    const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    // For `<b>`, `end` is 2: one character lies between the brackets and three are removed.
    if (end != std::string_view::npos && tags.Apply(std::string(text.substr(1, end - 1)))) {
      text.remove_prefix(end + 1);
    } else {
      characters.push_back(tags.Style(TakeCharacter(text)));
    }
  }
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  while (!text.empty()) characters.emplace_back().code = TakeCharacter(text);
  return characters;
}

}  // namespace gc
