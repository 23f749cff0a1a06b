/*
 * Reads JSON text into a struct and writes the struct back, so that one string comparison shows
 * both what was taken in and what was left at its default. Order lists its fields in Describe,
 * which serves both directions and sets the order of the output. A text that is refused as a whole
 * comes back as the word "refused".
 */
#include "engine/storage/json_mapping.h"

#include "support/engine_test.h"

namespace gc {
namespace {

struct Line {
  void Describe(Fields& fields) { fields.Add("grams", grams); }

  float grams = 0;
};

struct Order {
  void Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("count", count);
    fields.Add("lines", lines);
    fields.Add("isPaid", isPaid);
  }

  std::string name = "nobody";
  int count = 7;
  std::vector<Line> lines;
  bool isPaid = false;
};

std::string ReadAndWrite(std::string_view text) {
  const std::optional<Order> order = JsonMapping::FromJson<Order>(text);
  return order ? JsonMapping::ToJson(*order) : "refused";
}

TEST(JsonMappingTest, KeepsTypesAndTheOrderOfTheFields) {
  const std::string text = R"({"name":"12","count":-3,"lines":[{"grams":0.1},{"grams":2.5}],"isPaid":true})";
  EXPECT_EQ(ReadAndWrite(text), text);
}

TEST(JsonMappingTest, SkipsMembersThatDoNotFitAndAppliesTheRest) {
  // Nested deeply enough to exhaust the stack of a reader that recurses without a limit.
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  const std::vector<std::string> misfits = {R"("name": null)",  R"("name": {})",      R"("count": "many")",
                                            R"("count": 1.5)",  R"("count": 1e40)",   R"("lines": [{}, 4])",
                                            R"("unknown": 12)", R"("lines": )" + deep};
  for (const std::string& member : misfits) {
    // The good member comes last, so reading must go on past the misfit. One bad element costs the
    // whole list: [{}, 4] gives no lines, not one.
    EXPECT_EQ(ReadAndWrite("{" + member + R"(, "isPaid": true})"),
              R"({"name":"nobody","count":7,"lines":[],"isPaid":true})")
        << member.substr(0, 20);
  }
}

TEST(JsonMappingTest, RefusesWhatIsNoObject) {
  for (const char* text : {"", "[]", "null", R"({"count": 1)", "<html>"})
    EXPECT_EQ(ReadAndWrite(text), "refused");
}

}  // namespace
}  // namespace gc
