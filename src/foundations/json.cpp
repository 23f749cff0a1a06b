#include "foundations/json.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "foundations/json_number.h"

namespace gc::KorvaxUtils {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr size_t kEscapeDigits = 4;

bool IsWhitespace(std::string_view character) {
  if (character.size() == 1) return character[0] == ' ' || (character[0] >= '\t' && character[0] <= '\r');

  static constexpr std::array<std::string_view, 8> kWideSpaces = {"\u0085", "\u00A0", "\u1680", "\u2028",
                                                                  "\u2029", "\u202F", "\u205F", "\u3000"};
  // UTF-8 sorts bytewise in code point order, so comparing strings covers the whole run of spaces.
  return (character >= "\u2000" && character <= "\u200A") ||
         std::ranges::find(kWideSpaces, character) != kWideSpaces.end();
}

bool IsWordBreak(std::string_view character) {
  return IsWhitespace(character) || std::string_view("{}[],:\"").find(character[0]) != std::string_view::npos;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

void AppendUtf8(std::string& text, char32_t code) {
  static constexpr std::array<char32_t, 4> kLeadBits = {0x00, 0xC0, 0xE0, 0xF0};
  // U+00E9 needs one following byte: the lead is 0xC0 | 3 = 0xC3 and the next 0x80 | 0x29 = 0xA9.
  const size_t following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLeadBits[following] | (code >> (6 * following)));
  for (size_t i = following; i-- > 0;) text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

/// The code unit that the text begins with as four hexadecimal digits.
std::optional<char32_t> ReadCodeUnit(std::string_view text) {
  if (text.size() < kEscapeDigits) return std::nullopt;

  uint16_t unit = 0;
  const char* begin = &text.front();
  const char* end = begin + kEscapeDigits;
  // Reading stops at the first character that is no digit, so "12G4" gives nothing. Four digits
  // always fit 16 bits.
  if (std::from_chars(begin, end, unit, 16).ptr != end) return std::nullopt;
  return unit;
}

class Parser {
 public:
  explicit Parser(std::string_view json) : _json(json) {}

  JsonValue ParseValue(int depth) { return ParseByToken(NextToken(), depth); }

 private:
  enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
  };

  JsonValue ParseByToken(Token token, int depth) {
    switch (token) {
      case Token::CurlyOpen: return ParseObject(depth + 1);
      case Token::SquaredOpen: return ParseArray(depth + 1);
      case Token::String: return JsonValue(ParseString());
      case Token::Number: return ParseJsonNumber(NextWord());
      case Token::True: return JsonValue(true);
      case Token::False: return JsonValue(false);
      // Null ends here, and so does any token that cannot start a value.
      default: return {};
    }
  }

  JsonValue ParseObject(int depth) {
    Enter(depth);
    JsonObject members;
    for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
      // Gives up the members read so far. The rest of the text stays unread, and an outer parser
      // goes on from there.
      if (token == Token::None) return {};
      if (token == Token::Comma) continue;

      std::string name = ParseString();
      if (NextToken() != Token::Colon) return {};
      // NextToken has only looked at the colon.
      NextChar();
      // A repeated name keeps its last value.
      members.insert_or_assign(std::move(name), ParseValue(depth));
    }
    return JsonValue(std::move(members));
  }

  JsonValue ParseArray(int depth) {
    Enter(depth);
    JsonArray elements;
    for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
      // Nothing in an array consumes a colon, so reading on would never end.
      if (token == Token::None || token == Token::Colon) return {};
      // Commas add nothing by themselves: "[1,,2]" has two elements.
      if (token != Token::Comma) elements.push_back(ParseByToken(token, depth));
    }
    return JsonValue(std::move(elements));
  }

  void Enter(int depth) {
    // The outermost container has depth 1, so exactly kMaxDepth levels pass. The limit bounds the
    // recursion and with it the stack.
    if (depth > Json::kMaxDepth) throw JsonParseError("JSON text is nested too deeply");
    NextChar();
  }

  /// Whatever character comes first counts as the opening quote.
  std::string ParseString() {
    std::string text;
    if (!_json.empty()) NextChar();
    // A text that ends before the closing quote yields what has been read, without an error.
    while (!_json.empty()) {
      const std::string_view character = NextChar();
      if (character == "\"") break;
      if (character != "\\") {
        text += character;
      } else if (!_json.empty()) {
        AppendEscape(text);
      }
    }
    return text;
  }

  void AppendEscape(std::string& text) {
    // The two strings go together by position, so a letter added to one needs its meaning at the
    // same place in the other. An unknown letter is dropped with its backslash.
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    const char letter = NextChar()[0];
    if (letter == 'u') {
      AppendUtf8(text, NextEscapedCharacter());
    } else if (const size_t index = kLetters.find(letter); index != std::string_view::npos) {
      text += kMeanings[index];
    }
  }

  /// Reads the digits of a \u escape, and a second escape too when the two are a surrogate pair.
  char32_t NextEscapedCharacter() {
    const std::optional<char32_t> first = ReadCodeUnit(_json);
    if (!first) throw JsonParseError("JSON text has a \\u escape without four hexadecimal digits");
    _json.remove_prefix(kEscapeDigits);
    if (*first < kFirstHighSurrogate || *first > kLastSurrogate) return *first;

    constexpr std::string_view kEscape = "\\u";
    if (*first >= kFirstLowSurrogate || !_json.starts_with(kEscape)) return kReplacementCharacter;
    // A missing or malformed second unit counts as 0, which is no low surrogate. Only the first
    // escape has been consumed then, so what follows is read again by itself.
    const char32_t second = ReadCodeUnit(_json.substr(kEscape.size())).value_or(0);
    if (second < kFirstLowSurrogate || second > kLastSurrogate) return kReplacementCharacter;

    _json.remove_prefix(kEscape.size() + kEscapeDigits);
    // The pair 0xD83D and 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((*first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
  }

  /// Consumes closing brackets, commas and words; the other tokens are left for their parsers.
  Token NextToken() {
    EatWhitespace();
    if (_json.empty()) return Token::None;

    const char next = _json[0];
    // Left unread, so that NextWord can hand the whole number over.
    if (next == '-' || (next >= '0' && next <= '9')) return Token::Number;
    switch (next) {
      case '{': return Token::CurlyOpen;
      case '[': return Token::SquaredOpen;
      case '"': return Token::String;
      case ':': return Token::Colon;
      case '}': NextChar(); return Token::CurlyClose;
      case ']': NextChar(); return Token::SquaredClose;
      case ',': NextChar(); return Token::Comma;
      default: break;
    }

    const std::string_view word = NextWord();
    if (word == "true") return Token::True;
    if (word == "false") return Token::False;
    // An unknown word is consumed and then looks the same as the end of the text.
    return word == "null" ? Token::Null : Token::None;
  }

  /// Fails on a text that has already ended, but not on one that ends in the white space.
  void EatWhitespace() {
    while (IsWhitespace(PeekChar())) {
      NextChar();
      if (_json.empty()) return;
    }
  }

  std::string_view NextWord() {
    const std::string_view start = _json;
    while (!_json.empty() && !IsWordBreak(PeekChar())) NextChar();
    return start.substr(0, start.size() - _json.size());
  }

  /// The bytes of the next UTF-8 character. A malformed sequence ends at its first wrong byte.
  std::string_view PeekChar() const {
    if (_json.empty()) throw JsonParseError("JSON text ends too early");

    const auto lead = static_cast<unsigned char>(_json[0]);
    // The lead byte tells the length, for instance 3 for 0xE2. A stray continuation byte counts as
    // one character, so each successful NextChar moves forward.
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t length = 1;
    while (length < std::min(expected, _json.size()) && IsContinuationByte(_json[length])) ++length;
    return _json.substr(0, length);
  }

  std::string_view NextChar() {
    const std::string_view character = PeekChar();
    _json.remove_prefix(character.size());
    return character;
  }

  std::string_view _json;  ///< What is still unread.
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
  const auto* members = As<JsonObject>();
  // A value that is no object gives the same null as a missing name.
  if (!members) return nullptr;
  const auto member = members->find(name);
  return member == members->end() ? nullptr : &member->second;
}

JsonValue Json::Deserialize(std::optional<std::string_view> text) {
  // An absent text gives an empty value, whereas an empty one throws at the first PeekChar.
  return text ? Parser(*text).ParseValue(0) : JsonValue();
}

}  // namespace gc::KorvaxUtils
