/*
 * Pins down how the lenient JSON reader treats odd, broken and extreme text. Show renders a parsed
 * value as compact text, Read turns a parse error into the word failure, and ExpectReadings
 * compares the result with a table, so most tests are lists of input and expected rendering. An
 * absent value and a failure are separate outcomes, and the tables fix which input leads to which.
 */
#include "foundations/json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace gc::KorvaxUtils {
namespace {

std::string Show(const JsonValue& value) {
  if (const auto* flag = value.As<bool>()) return fmt::to_string(*flag);
  if (const auto* integer = value.As<int64_t>()) return fmt::to_string(*integer);
  // The trailing d tells a real from an integer: 1.0 shows as 1d and 1 as 1, so an expected text
  // also fixes the type the reader chose.
  if (const auto* real = value.As<double>()) return fmt::format("{}d", *real);
  if (const auto* text = value.As<std::string>()) return "'" + *text + "'";

  std::string inside;
  if (const auto* elements = value.As<JsonArray>()) {
    for (const JsonValue& element : *elements) inside += Show(element) + ";";
    return "[" + inside + "]";
  }
  if (const auto* members = value.As<JsonObject>()) {
    for (const auto& [name, member] : *members) inside += name + "=" + Show(member) + ";";
    return "{" + inside + "}";
  }
  // Reached when the value holds none of the six types, as for null or an unknown word.
  return "absent";
}

std::string Read(std::optional<std::string_view> text) {
  try {
    return Show(Json::Deserialize(text));
  } catch (const JsonParseError&) {
    return "failure";
  }
}

void ExpectReadings(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(Read(text), expected) << "reading <" << text << ">";
}

TEST(Json, ReadsValuesLeniently) {
  // A repeated name keeps its first place but takes the last value, so a=1, b, a=2 shows a=2
  // before b. Commas may be missing or doubled without adding elements.
  ExpectReadings({
      {R"({"a":1,"b":{"c":[1.5,-3,1.0]},"a":2})", "{a=2;b={c=[1.5d;-3;1d;];};}"},
      {"[true,false,null]", "[true;false;absent;]"},
      {"[1 2,,3]", "[1;2;3;]"},
      {R"({,"a":1 "b":2,})", "{a=1;b=2;}"},
      {"[1}2]", "[1;absent;2;]"},
      {"1 2", "1"},
      {"{} x", "{}"},
      {"\u00A0[1\u20032\u30003]", "[1;2;3;]"},
      {R"({1a":2})", "{a=2;}"},
      {R"([{"a",2])", "[absent;2;]"},
  });
}

TEST(Json, TellsAbsentFromFailure) {
  EXPECT_EQ(Read(std::nullopt), "absent");
  for (const char* text : {" \t", "null", "nul", "True", "]", "}", ",", ":", "[1 ", "{ ", "[yes]",
                           R"({"a"1})", "[:", "[1:2]", "[[[:]]]", "[\xE2\x80"}) {
    EXPECT_EQ(Read(text), "absent") << text;
  }
  // One trailing blank can decide the outcome: "[1 " above reads as absent, while "[1" fails here
  // because the text ends right after the element.
  for (const char* text : {"", "{", "[1", "[1,2", R"({"a")", R"({"a":)", "{true", R"("\u12)", R"("\u12g4")",
                           R"("\u-123")", R"("\ud83d\u12")"}) {
    EXPECT_EQ(Read(text), "failure") << text;
  }
}

TEST(Json, ReadsStringsAsUtf8) {
  // Escaped surrogates join only as a proper pair: d83c with df3f gives U+1F33F, while a lone half
  // becomes U+FFFD. A string without its closing quote keeps what was read so far.
  ExpectReadings({
      {R"("a\u0041\q")", "'aA'"},
      {R"("\"\\\/\b\f\n\r\t")", "'\"\\/\b\f\n\r\t'"},
      {R"("abc)", "'abc'"},
      {R"("abc\)", "'abc'"},
      {"\"a\\\u00E9b\"", "'ab'"},
      {R"("\u00e9\u20AC\ud83c\udf3f")", "'\u00E9\u20AC\U0001F33F'"},
      {R"("\ud83cx\udf3f\ud83c\u0041")", "'\uFFFDx\uFFFD\uFFFDA'"},
      {"[\"\xF0\",1]", "['\xF0';1;]"},
  });
}

TEST(Json, ReadsNumbersOrZero) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an exponent on a whole number
  // must not pass through one. Without a decimal point the result has to be whole: 1200e-2 gives
  // 12, but 15e-1 gives 0.
  ExpectReadings({
      {"[9223372036854775807,-9223372036854775808]", "[9223372036854775807;-9223372036854775808;]"},
      {"[5-,5+,1.5-,-.5,2.]", "[-5;5;-1.5d;-0.5d;2d;]"},
      {"[1e3,1E+2,1200e-2,9007199254740993e0,1.5e2]", "[1000;100;12;9007199254740993;150d;]"},
      {"[-,-5-,--5,12ab,15e-1,1e,1e19,99999999999999999999,1e2147483647,0e-2147483648]",
       "[0;0;0;0;0;0;0;0;0;0;]"},
      {"[1.2.3,1.0e999,--1.0,-nan.,-.]", "[0d;0d;0d;0d;0d;]"},
  });
}

TEST(Json, RefusesNestingBeyondTheLimit) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NE(Json::Deserialize(nested(Json::kMaxDepth)).As<JsonArray>(), nullptr);
  EXPECT_EQ(Read(nested(Json::kMaxDepth + 1)), "failure");
  // A million levels would exhaust the stack of a recursive reader if the depth were checked too
  // late.
  EXPECT_EQ(Read(nested(1'000'000)), "failure");
}

}  // namespace
}  // namespace gc::KorvaxUtils
